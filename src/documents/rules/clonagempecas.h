#pragma once
// Copies of another template's sections and items into a target template:
// a section goes into the target's section of the same title (exactly the
// same, letter case included) or a new one appended at the end; the copied
// items follow that section's own items in the source order, keep title,
// standard mark, sector, object and further objects, and share the source
// item's stored document. Every copy is written at once.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::documents {

inline const QString kTituloClonagemPecas = QStringLiteral("Selecione a Peça e a Seção/Item para Clonar");
inline const QString kTituloClonaSecao = QStringLiteral("Clonar Seção");
inline const QString kTituloClonaItem = QStringLiteral("Clonar Item");
inline const QString kAvisoSecaoClonada = QStringLiteral("Seção Clonada. ");
inline const QString kAvisoItemClonado = QStringLiteral("Item de Seção Clonado. ");
inline const QString kPerguntaClonaPeca = QStringLiteral("Clonar toda a peça?");
inline const QString kTituloClonaPeca = QStringLiteral("Todos Itens");
inline const QString kAvisoPecaClonada = QStringLiteral("Peça clonada.");
// "Deseja clonar seção \"" + title + "\"?"
QString PerguntaClonaSecao(const QString& titulo);
// "Deseja clonar item de seção \"" + title + "\"?"
QString PerguntaClonaItem(const QString& titulo);

// The target's section titled `titulo`, appended at n + 1 when it has none.
int SecaoAlvoClone(db::Database& db, int idAlvo, const QString& titulo);
// The items of the source section copied into the target section with the
// orders 1000, 1001 …, then 1..n.
void ClonaItensSecao(db::Database& db, int idSecaoOrigem, int idSecaoAlvo);
// "Clonar Seção/Item" on a section row: its items into the target's
// section of that title. Returns the target section.
int ClonaSecaoParaPeca(db::Database& db, int idSecaoOrigem, const QString& titulo, int idAlvo);
// "Clonar Seção/Item" on an item row: the item at the end of the target's
// section of its section's title. Returns the new item, 0 when the source
// is gone.
int ClonaItemParaPeca(db::Database& db, int idItem, const QString& tituloSecao, int idAlvo);
// "Clonar toda a peça": every section of the source in its order.
void ClonaPecaInteira(db::Database& db, int idOrigem, int idAlvo);

} // namespace lavrix::documents
