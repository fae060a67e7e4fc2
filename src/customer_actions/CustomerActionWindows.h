#pragma once
// The window set's part for the customer actions: the six windows the
// customer card's action buttons open, registered under their names.
namespace qv {

void CreateCustomerActionWindows();
void DestroyCustomerActionWindows();

}  // namespace qv
