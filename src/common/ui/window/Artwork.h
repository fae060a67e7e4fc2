#pragma once
// The program's own artwork, drawn in code: icons, headings and tile
// pictures. Nothing here comes from an image file.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace qv::art {

enum class Glyph {
    Document, Mail, Globe, Info, Help, Copyright, Exit,
    People, Badge, Box, Calendar, Phone, Bars, Cart, Pie, Lock,
};

// A rounded square of the given colour with a white glyph.
QPixmap icon(Glyph glyph, int size, const QColor& color);
// A heading: title and an optional subtitle over a soft band.
QPixmap heading(QSize size, const QString& title, const QString& subtitle, const QColor& color);
// A large picture: the glyph on a gradient card with a caption under it.
QPixmap card(QSize size, Glyph glyph, const QString& caption, const QColor& color);
// A button-shaped picture with a caption.
QPixmap buttonPicture(QSize size, const QString& caption, const QColor& color);

}  // namespace qv::art
