#pragma once
// Corrections of the work table before its rows become movements: whether
// the client sees a movement, the lawsuit number kept on a folder, a
// folder's other party, and the folders created from publication rows or
// from the new case distributions (through the folder-creation dialog that
// another subsystem installs).
#include "core/services/cadastropastapublicacao.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::publications {

// "Não Mostrar/Mostrar Cliente": each chosen row not imported flips its
// MCliente, with every row of its lawsuit whose folder and client are the
// row's or empty. Returns the rows changed.
int AlternaMostraCliente(db::Database& db, const QList<int>& sequenciais);

// "Não Mostrar p/ Cliente" of the Data Venia tab: for each chosen movement
// with a folder, the movements of that folder and date still shown whose
// text begins with its text are no longer shown. Returns the rows changed.
struct MovimentoDataVeniaEscolhido {
    QString pasta;
    QDateTime data;
    QString texto;
};
int NaoMostraClienteDataVenia(db::Database& db, const QList<MovimentoDataVeniaEscolhido>& escolhidos);

// The number of the folder's current lawsuit instance; nullopt when none.
std::optional<QString> ProcessoAtualPasta(db::Database& db, const QString& pasta);
// With the instance model: the folder's instances with the old number and
// the folder's first number take the new one (digit columns kept in step).
void AlteraProcessoInstancias(db::Database& db, const QString& pasta, const QString& antigo, const QString& novo);
// Without it: the new number replaces the last filled of numprc1..numprc4
// (numprc3 when numprc4 is empty). False when the folder does not exist.
bool AlteraProcessoPasta(db::Database& db, const QString& pasta, const QString& novo);

// "Alterar Outra Parte": the description of the other-party code (the code
// itself when it has no row) becomes the folder's other party and that of
// its work-table rows; returns it.
QString AlteraOutraParte(db::Database& db, const QString& pasta, const QString& codigo);

// What "Cadastrar Pastas" did over the rows.
struct ResultadoCadastroPastas {
    int dialogos = 0;  // times the dialog opened
    int criadas = 0;   // folders created
};
using AbreCadastroPasta = std::function<std::optional<core::PastaCriada>(const core::DadosPastaPublicacao&)>;
// For each chosen row without a folder and with a number not done yet in
// this run (exact membership), the dialog; a created folder goes to every
// row of that number.
ResultadoCadastroPastas CadastraPastasLinhas(db::Database& db, const QList<int>& sequenciais, const AbreCadastroPasta& abre);
// The untreated distributions (importado 0), for the "Distribuição" tab.
QString SqlDistribuicoesPendentes();
int QuantidadeDistribuicoesPendentes(db::Database& db);
// For each chosen distribution not imported, the dialog in its distribution mode.
int CadastraPastasDistribuicoes(db::Database& db, const QList<qint64>& ids, const AbreCadastroPasta& abre);

} // namespace lavrix::publications
