#pragma once
// The store of the work table's corrections: the client mark, the lawsuit
// numbers kept on a folder, the folder's other party, and the rows and
// distributions a folder may be created from.
#include "core/services/cadastropastapublicacao.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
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

// The untreated distributions (importado 0), for the "Distribuição" tab.
QString SqlDistribuicoesPendentes();
int QuantidadeDistribuicoesPendentes(db::Database& db);
// A work-table row a folder may be created for: its folder (empty without
// one) and what the folder-creation dialog is given.
struct LinhaCadastroPasta {
    QString pasta;
    core::DadosPastaPublicacao dados;
};
std::optional<LinhaCadastroPasta> LeLinhaCadastroPasta(db::Database& db, int sequencial);
// The created folder goes to every work-table row of the lawsuit number.
void GravaPastaCriadaTrabalho(db::Database& db, const QString& numProcesso, const core::PastaCriada& criada);
// A distribution not imported yet, as the folder-creation dialog is given it.
std::optional<core::DadosPastaPublicacao> LeDistribuicaoCadastroPasta(db::Database& db, qint64 id);

} // namespace lavrix::publications
