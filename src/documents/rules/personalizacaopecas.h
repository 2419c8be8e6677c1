#pragma once
// A user's personalised structure of a template: the items he chose (standard
// or not, fitting the folder or not) under their sections, in an order of
// his own, kept per user and template and generated from instead of the
// standard. Each operation leaves the positions 1..n within every section.
#include "documents/record/pecas.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::documents {

inline const QString kTituloItensSecaoPers = QStringLiteral("Itens Seção");
inline const QString kPerguntaTodosPers = QStringLiteral("Esta opção adicionará na Estrutura Personalizada todos os itens, deseja continuar?");
inline const QString kTituloTodosPers = QStringLiteral("Todos Itens");
inline const QString kPerguntaPadraoPers =
    QStringLiteral("Esta opção manterá na Estrutura Personalizada apenas os itens padrão, deseja continuar?");
inline const QString kTituloPadraoPers = QStringLiteral("Itens Padrão");
inline const QString kPerguntaLimpaPers = QStringLiteral("Esta opção apagará todos os itens da Estrutura Personalizada, deseja continuar?");
inline const QString kTituloLimpaPers = QStringLiteral("Limpa Itens");
inline const QString kPerguntaPecaPersonalizada = QStringLiteral("Confirma geração de Peça Personalizada?");
inline const QString kTituloPecaPersonalizada = QStringLiteral("Peça Personalizada");
// "Esta opção adicionará na Estrutura Personalizada os itens da seção " + title + " , deseja continuar?"
QString PerguntaItensSecaoPers(const QString& titulo);

// The user and template the structure belongs to.
struct DonoPersonalizacao {
    QString usuario;
    int peca = 0;
};

// An item row of the standard structure added when not yet present, at its
// standard position, then 1..n again. Returns the new row's PU_ID, 0 when
// it was present already or the row is no item.
int UtilizaItemPersonalizado(db::Database& db, const DonoPersonalizacao& d, const LinhaEstrutura& linha);
// Every item of the rows not yet present (with secao > 0 only those of that
// section), in row order, after the items already present; then 1..n.
// Returns how many were added.
int UtilizaItensPersonalizados(db::Database& db, const DonoPersonalizacao& d, const QList<LinhaEstrutura>& linhas, int secao = 0);
// "Padrão": the structure becomes the standard items that fit the folder
// (pasta may be empty), all at once.
void PersonalizadaPadrao(db::Database& db, const DonoPersonalizacao& d, const QString& pasta);
// "Retirar Item" of a personalised row.
void RetiraItemPersonalizado(db::Database& db, const DonoPersonalizacao& d, int idPersonalizada);
// "Todos" over the personalised tree: every row removed, all or none.
void LimpaPersonalizada(db::Database& db, const DonoPersonalizacao& d);
// "Subir" (passo -1) and "Descer" (+1) of a personalised row in its section.
void MoveItemPersonalizado(db::Database& db, const DonoPersonalizacao& d, int idPersonalizada, int passo);

} // namespace lavrix::documents
