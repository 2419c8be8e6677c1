#pragma once
// Client contract instruments (Rirod_Contrato_Cliente) with their cost
// sectors, the instrument kinds, and the statuses with their people: typed
// records in and out, every statement here.
#include "contracts/data/precosfichacontrato.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::contracts {

// Position codes an action writes into Posic_atual.
enum PosicaoContratoCliente {
    PosicaoNenhuma = 0,
    PosicaoInsereAdvogado = 1,
    PosicaoInsereCoordenador = 2,
    PosicaoInicioAnalise = 3,
    PosicaoCorrecao = 4,
    PosicaoFinalizado = 5,
    PosicaoCancelado = 6,
    PosicaoPrimeiroStatus = 7
};

// Kinds of people of a status.
enum TipoPessoaStatus { PessoaAcesso = 0, PessoaAviso = 1, PessoaAvisoResponsavel = 2 };

struct InstrumentoCliente {
    int ident = 0;  // 0: not yet written
    QString cliente;
    QString outraParte;
    QDateTime dtEntrada;
    QString solicitante;
    int instrumento = 0;  // kind; 0 none
    std::optional<int> diasPrevisao;
    QDateTime dtPrevisao;
    QString responsavel;
    bool urgente = false;
    QString advogado;
    QDateTime dtCadastro;
    int status = 0;
    QDateTime dtDevolucao;
    QString obs;
    QString pathDocumento;
    QString historico;
    std::optional<int> meioDevolucao;  // 0 e-mail, 1 visado
    QString coordenador;
    QString tipoDemanda;
    QString areaResponsavel;
    QString responsavelFinanceiro;
    std::optional<int> posicAtual;
    QString menssagemAtual;
    QString conta;
    QString codigoComp;  // folder
    QString fornecedor;
    std::optional<int> tipoContrato;
    QString numeroContratoFisico;
    QString descObjeto;
    std::optional<int> tipoCusto;
    std::optional<Currency> valorCusto;
    QString moedaReajuste;
    QDateTime periodicidadeReajuste;
    QString tipoRecisao;  // code of the rescission kind registry
    QString descRecisao;
    QString descPenalidade;
    QString tipoGarantia;  // code of the guarantee kind registry
    QString porcentagem;
    QString vigencia;
    QString obsAcao;
    std::optional<int> avisoDias;
};

// A status and the action that leads to it.
struct StatusContratoCliente {
    int id = 0;  // ID_F; 0: new
    QString descricao;
    int vaiPara = 0;  // 0: the action keeps the status
    QString mostra;   // ID_F of the actions offered, comma-separated
    QString menssagem;
    std::optional<int> finaliza;
    int prazo = 0;
    bool mostraInfoAd = false;
    int instrumento = 0;  // 0: none
    QString instrumentoDescricao;  // read only
};

struct PessoaStatus {
    int id = 0;
    int status = 0;
    QString pessoa;
    int tipo = PessoaAcesso;
    QString nome;  // read only
};

struct TipoInstrumento {
    int codigo = 0;
    QString descricao;
    int diasPrevisao = 0;
};

// The search of the control screen; empty members add no condition.
struct FiltroInstrumentosCliente {
    std::optional<int> ident;
    QString cliente, outraParte, solicitante;  // contained
    int instrumento = 0;
    QString grupo;
    QString responsavel, advogado;
    int status = 0;
    QString pasta;
    // 0 none, 1 "A fazer", 2 "Em análise", 3 "Finalizado", 4 "Cancelado", 5 "Atrasado".
    int situacao = 0;
    bool somenteUrgentes = false;
    // 0 none, 1 arrival, 2 registration, 3 forecast, 4 return.
    int campoData = 0;
    QDate inicial, final;
};

// A row of the listing: the instrument with the names it prints.
struct LinhaListagemInstrumento {
    InstrumentoCliente instrumento;
    QString nomeResponsavel;
    QString nomeAdvogado;  // "Nenhum advogado definido" when none
    QString nomeCliente;
    QString descricaoInstrumento;
    QString descricaoStatus;
};

// What the control report needs of an instrument that arrived in the period.
struct InstrumentoControle {
    QString coordenador, nomeCoordenador;
    QString advogado, nomeAdvogado;
    int instrumento = 0;  // 0: none
    QString descricaoInstrumento;
    int status = 0;
    QDate previsao, devolucao;  // null when not set
};

namespace dados {

std::optional<InstrumentoCliente> leInstrumentoCliente(db::Database& db, int ident);
// The insert leaves out the position and the required action; answers the
// key the insert gave.
int insereInstrumentoCliente(db::Database& db, const InstrumentoCliente& r);
void atualizaInstrumentoCliente(db::Database& db, const InstrumentoCliente& r);
void apagaInstrumentoCliente(db::Database& db, int ident);
// Ordered by code; hoje decides the overdue conditions.
QList<InstrumentoCliente> pesquisaInstrumentosCliente(db::Database& db, const FiltroInstrumentosCliente& f,
                                                      const QDate& hoje);
// The listing of a search: every condition but the folder; only instruments
// whose responsible is a known lawyer; ordered by responsible, then lawyer.
QList<LinhaListagemInstrumento> listagemInstrumentosCliente(db::Database& db, const FiltroInstrumentosCliente& f,
                                                             const QDate& hoje);
// The instruments that arrived from `de` to `a` (whole days), by code.
QList<InstrumentoControle> instrumentosDoPeriodo(db::Database& db, const QDate& de, const QDate& a);
QStringList setoresInstrumento(db::Database& db, int ident);
void substituiSetoresInstrumento(db::Database& db, int ident, const QStringList& setores);

QList<TipoInstrumento> tiposInstrumento(db::Database& db);
std::optional<TipoInstrumento> leTipoInstrumento(db::Database& db, int codigo);
// The largest code plus one (1 for none).
int proximoCodigoInstrumento(db::Database& db);

// All statuses (or those of one kind when instrumento > 0), ordered by ID_F.
QList<StatusContratoCliente> statusContratoCliente(db::Database& db, int instrumento = 0);
std::optional<StatusContratoCliente> leStatusContratoCliente(db::Database& db, int id);
int gravaStatusContratoCliente(db::Database& db, const StatusContratoCliente& r);
// The status and its people.
void apagaStatusContratoCliente(db::Database& db, int id);
// The sum of Prazo of the kind's statuses other than `exceto`.
int somaPrazosOutrosStatus(db::Database& db, int instrumento, int exceto);
// The smallest opening status (Finaliza 7), of one kind when instrumento > 0.
std::optional<int> primeiroStatus(db::Database& db, int instrumento = 0);

QList<PessoaStatus> pessoasStatus(db::Database& db, int status);
int gravaPessoaStatus(db::Database& db, const PessoaStatus& r);
void apagaPessoaStatus(db::Database& db, int id);

// The lawyer code of a user (cpfcgc of Rirod_Sistema).
QString advogadoDoUsuario(db::Database& db, const QString& usuario);

// The screen's lists: (code, name) pairs ordered by name.
using OpcoesCodigo = QList<QPair<QString, QString>>;
// (advogadosAtivos: contracts/data/precosfichacontrato.h)
OpcoesCodigo gruposCliente(db::Database& db);
OpcoesCodigo setoresCusto(db::Database& db);
// The rescission and guarantee kinds, by description.
OpcoesCodigo tiposRecisao(db::Database& db);
OpcoesCodigo tiposGarantia(db::Database& db);
// The currencies and indexes a price adjustment follows, by symbol.
OpcoesCodigo moedasReajuste(db::Database& db);

// What a new time sheet takes from the instrument's folder.
struct PastaFichaContrato {
    QString advogado, conta, setor;
};
std::optional<PastaFichaContrato> pastaFichaContrato(db::Database& db, const QString& pasta);

} // namespace dados
} // namespace lavrix::contracts
