#pragma once
// The decisions of the folder screen: which record buttons and key controls
// a record state enables, whether a folder key typed before the client
// belongs to it, and the order in which the active tab's loaders run.
#include "platform/dataset/datasetstate.h"

#include <QString>
#include <functional>

namespace lavrix::folders {

// Which record buttons and folder-key controls a record state enables.
struct BotoesPasta {
    bool ok = true, gravar = false, inserir = false, numerarReferencia = false, apagar = false, cancelar = false;
    bool arvore = true;
    bool chaveLivre = false; // client picker, "&Numerar", client, code and number edits
};
BotoesPasta botoesPasta(db::DataSetState estado, bool temPasta);

// Whether a folder code typed before the client belongs to it: it begins
// with the client's code or holds its short code (the numbering's prefix),
// read only when needed.
bool ChaveDoCliente(const QString& codigo, const QString& cliente, const std::function<QString()>& shortCode);

// The place of a main tab in the active-tab loader; a tab outside the list
// comes after all of it.
int OrdemCargaAba(const QString& aba);

} // namespace lavrix::folders
