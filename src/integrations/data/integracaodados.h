#pragma once
// The statements of the outside-software integration: the systems and their
// web-service methods, the exchanged fields (headers), the code
// translations (details) completed from the catalogue view, their search,
// and the agent's log. Every value is bound.
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::integrations {

struct SistemaIntegracao {
    int id = 0;
    QString descricao, baseUrl, usuario;
    QString senha; // as stored (scrambled)
    std::optional<int> codigoFormato;
    QString cliente;
};
QList<SistemaIntegracao> LeSistemasIntegracao(db::Database& db);
// Inserts and answers the new IPS_Id.
int InsereSistemaIntegracao(db::Database& db, const SistemaIntegracao& s);
void AlteraSistemaIntegracao(db::Database& db, const SistemaIntegracao& s);
QString NomeClienteIntegracao(db::Database& db, const QString& codigo);

struct FormatoIntegracao {
    int codigo = 0;
    QString descricao;
};
QList<FormatoIntegracao> LeFormatosIntegracao(db::Database& db);

struct MetodoIntegracao {
    int id = 0;
    int sistema = 0;
    QString tabela, metodo;
};
QList<MetodoIntegracao> LeMetodosIntegracao(db::Database& db, int sistema);
int InsereMetodoIntegracao(db::Database& db, const MetodoIntegracao& m);
void AlteraMetodoIntegracao(db::Database& db, const MetodoIntegracao& m);

// Inserts a detail row for every code of the catalogue view not yet listed
// for its header (with an empty outside code); answers how many. Existing
// rows are never changed.
int CompletaDetalheIntegracao(db::Database& db);

struct CabecalhoIntegracao {
    int id = 0;
    QString descricaoTabela, campoLavrix, descricaoCampo, tipoCampo;
    bool envia = false, recebe = false;
    QString conteudoDefault, defaultIntegracao;
};
QList<CabecalhoIntegracao> LeCabecalhosIntegracao(db::Database& db, int sistema);
// Writes the four columns the user may change.
void GravaCabecalhoIntegracao(db::Database& db, const CabecalhoIntegracao& c);

enum class CampoBuscaIntegracao { De, Para, CampoLavrix, CampoIntegracao, Mensagem, DescricaoCampoLavrix };
struct BuscaIntegracao {
    int sistema = 0;
    CampoBuscaIntegracao campo = CampoBuscaIntegracao::De;
    QString texto;        // "%" anywhere: LIKE; otherwise exact
    QString tabelaLavrix; // for Mensagem: the header's table; empty: no condition
    bool nenhumCampo = false; // nothing chosen: no condition
};
struct DetalheIntegracao {
    int id = 0;
    int cabecalho = 0;
    QString de, descricao, status, tabela, para, campoLavrix, campoIntegracao, prazoOs;
};
QList<DetalheIntegracao> BuscaDetalhesIntegracao(db::Database& db, const BuscaIntegracao& b);
void GravaCodigoIntegracao(db::Database& db, int detalhe, const QString& codigo);
// The same outside code for every detail row of the system, another
// header, the same field and the same firm's code; answers how many.
int ReplicaCodigoIntegracao(db::Database& db, const DetalheIntegracao& origem, int sistema, const QString& codigo);

struct FiltroLogIntegracao {
    QDate inicio, fim;
    std::optional<int> gravidade; // none: "Todos"
    std::optional<int> nivel;
    QString pasta; // contained in MsgLog, taken literally
};
struct LinhaLogIntegracao {
    qlonglong id = 0;
    QString idLog, usuario;
    QDateTime data;
    QString descricao, gravidade, nivel, mensagem, erro, payload;
};
QList<LinhaLogIntegracao> LeLogIntegracao(db::Database& db, const FiltroLogIntegracao& f);
QString TextoGravidadeLog(int n);
QString TextoNivelLog(int n);

} // namespace lavrix::integrations
