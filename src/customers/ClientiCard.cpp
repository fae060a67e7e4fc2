/*
 * Tells the generic register card how to run the customer card. It binds each control in form.ui
 * to its customer field and finds the navigation, New and Save buttons by object name. It also
 * sets the file path, the save checks and the messages. The spec holds raw pointers into the form,
 * so it must not outlive the form.
 */
#include "customers/ClientiCard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/CustomerRecord.h"
#include "common/ProgramFolder.h"
#include "customers/Clienti.h"

namespace qv {

RegisterCardSpec ClientiCardSpec(TfrmClienti& form) {
    const TfrmClienti::Controls& ui = form.ui;
    // findChild searches the whole widget tree by object name and returns nullptr when no button
    // has that name, so renaming a command button silently drops it from the spec.
    auto command = [&form](const char* name) {
        return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    };

    RegisterCardSpec spec;
    // A lambda rather than a stored string, so the path is worked out whenever the card asks for
    // it.
    spec.file = [] { return programPath(QString::fromLatin1(kCustomerFileName)); };
    spec.layout = &kCustomerLayout;
    using namespace customer;
    // The three file and three description labels are bound like the text fields, so attachments
    // are read from and written to the record with the rest of the card.
    spec.bindings = {
        {ui.txtCliente, Cliente},       {ui.txtDataNasc, DataNasc},     {ui.txtComuneNasc, ComuneNasc},
        {ui.txtProvNasc, ProvNasc},     {ui.txtSesso, Sesso},           {ui.txtRecapito, Recapito},
        {ui.txtIndirizzoRes, IndirizzoRes}, {ui.txtProvRes, ProvRes},   {ui.txtComuneRes, ComuneRes},
        {ui.txtCapRes, CapRes},         {ui.txtEstremi, Estremi},       {ui.txtTelCasa, TelCasa},
        {ui.txtTelUff, TelUff},         {ui.txtTelCel, TelCel},         {ui.txtFax, Fax},
        {ui.txtEmail, Email},           {ui.txtCodFisc, CodFisc},       {ui.txtCarta, Carta},
        {ui.txtScadeCarta, ScadeCarta}, {ui.txtPartitaIva, PartitaIva}, {ui.txtIban, Iban},
        {ui.txtDocumento, Documento},   {ui.txtOccupazione, Occupazione}, {ui.txtCivile, Civile},
        {ui.txtTitoli, Titoli},         {ui.txtProdotti, Prodotti},     {ui.txtZona, Zona},
        {ui.txtQuestioni, Questioni},   {ui.txtNote, Note},             {ui.chkRicontatta, Ricontatta},
        {ui.lblFile01, File01},         {ui.lblFile02, File02},         {ui.lblFile03, File03},
        {ui.lblDesc01, Desc01},         {ui.lblDesc02, Desc02},         {ui.lblDesc03, Desc03},
    };
    spec.position = ui.lblPosizione;
    spec.firstField = ui.txtCliente;
    spec.commands = {
        .first = command("cmdPrimo"),
        .previous = command("cmdIndietro"),
        .next = command("cmdAvanti"),
        .last = command("cmdUltimo"),
        .newCard = command("cmdNuovo"),
        .save = command("cmdSalva"),
        .duplicate = nullptr,
    };
    // The checks are listed name first, then fiscal code.
    spec.checks = {
        requireText(ui.txtCliente, kClienteRequired),
        requireText(ui.txtCodFisc, kCodFiscRequired),
    };
    spec.appendMessage = kInsertedMessage;
    spec.archiveBoxKind = MessageKind::Error;
    return spec;
}

}  // namespace qv
