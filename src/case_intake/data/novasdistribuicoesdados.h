#pragma once
// The statements of the new distributions the monitoring product leaves
// (Rirod_Vigilo_Distribuicao) and of the process-cover lookups sent to its
// robot server (Rirod_CapaProcessoConsulta). Every value is bound; the
// selected rows travel as one bound list.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::case_intake {

// A distribution's status (Cb_Status by its index).
enum StatusDistribuicao : int {
    DistribuicaoNova = 0,
    DistribuicaoCadastrada = 1,
    DistribuicaoIgnorada = 2,
    DistribuicaoAguardando = 3,
};

struct DistribuicaoVigilo {
    int id = 0;
    QString chave, nrProcesso, idCliente, idTermoPesquisa;
    QDateTime dataDistribuicao, dataRecebimento;
    QString termo, tribunal, vara, cidade, uf, comarca, tipoOcorrencia;
    std::optional<Currency> valor;
    QString reu, advogadoAutor, polo, origem, outraParte, advOutraParte, todasPartes, outrasInformacoes;
    QString classificacaoNatureza, parte;
    bool importado = false;
    QString codigoComp;
    int status = 0;
};

// The opening step: rows still new whose number is already a lawsuit, then a
// folder, get the folder code "IGNORADO".
void ExcluirDistribuicaoExiste(db::Database& db);
// The rows of a status, by id.
std::vector<DistribuicaoVigilo> LeDistribuicoesStatus(db::Database& db, int status);
// The rows of these ids, by id.
std::vector<DistribuicaoVigilo> LeDistribuicoes(db::Database& db, const QList<int>& ids);
// Ignored: the selected rows still new (importado 0); the rows changed.
int IgnoraDistribuicoes(db::Database& db, const QList<int>& ids, const QString& usuario);
// Back to new: every row of that key; the rows changed.
int VoltaNovaDistribuicao(db::Database& db, const QString& chave);
// Bound to a client: code and the client's name as the search term.
int AssociaClienteDistribuicoes(db::Database& db, const QList<int>& ids, const QString& cliente, const QString& nome);

// --- process-cover lookups --------------------------------------------------------------

struct ConsultaCapaProcesso {
    int id = 0;
    QString nrProcesso, usuario, usuarioWs;
    QDateTime dataCadastro, dataEnvio, dataRetorno;
    QString msgRetorno;
};

// The lookups without a return, by id.
std::vector<ConsultaCapaProcesso> LeConsultasPendentes(db::Database& db);
// Inserts the number unless a row of it exists; true when inserted.
bool InsereConsultaCapa(db::Database& db, const QString& numero, const QString& usuario, const QString& usuarioWs,
                        const QString& mensagem);
// Sets data_envio where it is still empty.
void MarcaEnvioConsulta(db::Database& db, int id, const QDateTime& quando);
void GravaRetornoConsulta(db::Database& db, int id, const QString& mensagem);
// Whether a distribution of the digits exists.
bool ExisteDistribuicaoChave(db::Database& db, const QString& digitos);
// The number accepted: the lookup returned and the distribution row waiting
// for the monitoring product (status 3), in one transaction.
void AceitaConsultaCapa(db::Database& db, int id, const QString& digitos, const QDateTime& quando);
void ExcluiConsultaCapa(db::Database& db, int id);

// --- lists of the footer ----------------------------------------------------------------

struct ItemLista {
    QString codigo, descricao;
};
// Phases or project types without the group codes (ending in "."), by Descricao.
std::vector<ItemLista> LeFasesProjeto(db::Database& db);
std::vector<ItemLista> LeTiposProjeto(db::Database& db);
// The monitoring rules by Codigo, showing nome_regra.
std::vector<ItemLista> LeRegrasVigilo(db::Database& db);

} // namespace lavrix::case_intake
