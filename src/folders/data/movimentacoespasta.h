#pragma once
// The statements of the folder's "Movimentação" tab: the lists its record
// panel picks from and the single values its checks and defaults read.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::folders::dados {

// --- the lists of the record panel (read-only, ordered for the user) ----------------------
QString listaAdvogadosMovimentacao(); // Codigo, Nome, Status, Correspondente, Setor
QString listaCodigosMovimentacao();   // the movement codes that are not groups, with their flags
QString listaDecisoesMovimentacao();  // the decisions that are not groups
QString listaMoedasMovimentacao();    // Simbolo, Descricao
// The folder's lawsuits (bound :pasta), current first, with instance,
// district, state, number, court and division.
QString listaInstanciasMovimentacao();

// --- single values ------------------------------------------------------------------------
// The lawyer's group (empty when the lawyer is unknown).
QString grupoAdvogado(db::Database& db, const QString& advogado);
// The folder's lawsuit a new movement belongs to: the current one, else the newest.
std::optional<int> distribuicaoMaisRecente(db::Database& db, const QString& pasta);
// The folder's lawsuit marked current.
std::optional<int> distribuicaoAtual(db::Database& db, const QString& pasta);
// The credit/debit flag of a movement code (empty when unknown).
QString credDebCodigoMovimentacao(db::Database& db, const QString& codigo);
// How many labour records the folder has.
int quantidadeTrabalhista(db::Database& db, const QString& pasta);

} // namespace lavrix::folders::dados
