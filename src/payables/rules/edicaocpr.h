#pragma once
// The editing of a payable/receivable on its screen, as decisions the
// window applies: what the panel allows in each record-set state and record
// status, the defaults of a new record and the copy of the last records,
// the refusals of a record tied to a slip, the programmed date that follows
// the due date, the label of the client field and the line of a manual
// status change.
#include "payables/data/registrocpr.h"
#include "platform/dataset/datasetstate.h"
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace lavrix::payables {

// What an installation changes in the editing, by its profile.
struct PerfilEdicaoCPR {
    bool novoEmStatus2 = false;        // a new record starts in status 2 and stays editable in it
    bool copiaUltimoReceber = false;   // a new receivable copies the last record like a payable
    bool nossoNumeroBanco = false;     // a new record takes the bank and its next own number
    bool setorCustoAtivos = false;     // the sector picker offers active sectors only while editing
    bool setorProprioNaInsercao = false; // the sector picker of a new record is the installation's own
    bool valorBrutoFixoNaInsercao = false; // the gross value is read-only while inserting
    bool completaDatas = false;        // the dates complete themselves after the entry type and due date
    bool botaoNossoNumero = false;     // the own-number button of "Cobrança" (with its access)
};
PerfilEdicaoCPR PerfilEdicao(const QString& perfil);

// What a record is apportioned among (the apportionment among clients'
// messages): the settings row's label_rateio_plu / label_rateio_sing when
// filled, else "Clientes" / "Cliente"; and the hint of "Rateio".
QString RotuloRateioPlural(const QVariant& labelRateioPlu);
QString RotuloRateioSingular(const QVariant& labelRateioSing);
QString DicaBotaoRateio(const QString& plural);

// The commissions tab of the record: only under VinculaComissaoCPR, for a
// receivable of the sales entry types (LanVenda, lanvendaExt, or beginning
// with Lan_G_Venda) or a payable of LanComissao.
struct LancamentosComissaoCPR {
    QString lanVenda, lanVendaExt, lanGVenda, lanComissao;
};
bool MostraAbaComissoesCPR(bool vinculaComissao, const QString& tipo, const QString& tipolan,
                           const LancamentosComissaoCPR& l);

// The observation typed through "In&sere": the history's dated header
// and text, and the observation with the text on a line of its own.
QString HistoricoComObservacao(const QString& historico, const QString& texto, const QDateTime& quando,
                               const QString& usuario);
QString ObsComObservacao(const QString& obs, const QString& texto);

// F_TemAcesso: false for a record without entry type; otherwise the
// receivable code for "R", the payable code for anything else.
bool TemAcessoCPR(const QString& tipo, const QString& tipolan, const char* codigoReceber, const char* codigoPagar,
                  const std::function<bool(const char*)>& acesso);

// The panel of the record by the record set's state and the record's status.
struct EntradaPainelCPR {
    db::DataSetState estado = db::DataSetState::Inactive;
    bool comRegistros = false;
    int status = 0;
    bool receber = false;
    Currency valorAtual;              // Valor - Valor_pg
    bool liberaRetencao = false;      // the settings flag LiberaRetencao
    bool acessoLiberaRetencao = false; // "M6R6"
    bool acessoEditar = false;        // "D4R4"/"D4M4" of the record's kind
    bool acessoControle = false;      // "D7"
    PerfilEdicaoCPR perfil;
};
struct PainelCPR {
    bool retencao = true;
    bool ok = true, gravar = false, cancela = false, inserir = true, apagar = false;
    bool grade = true;                // enabled and white, else disabled and light grey
    bool complementoVisivel = true, liberacaoVisivel = true, baixaVisivel = false;
    bool ged = false, alterarValor = false, rateios = true, duplicar = false;
    bool descricoesVisiveis = true;   // the bound descriptions of entry type, sector and client
    bool valorBrutoSomenteLeitura = false;
    bool obsEditavel = false, insereObs = false;
    bool dadosHabilitados = false;    // "Complemento" and the data panel; the lock image otherwise
    bool baixaHabilitada = false;
    bool controleVisivel = false;
};
// CPRSourceStateChange and AjustaEdicaoPorStatus together.
PainelCPR EstadoPainelCPR(const EntradaPainelCPR& e);

// The values a new record takes from the last records of the window.
struct UltimoInseridoCPR {
    QString tipo, tipolan, centro, obs;
    QDateTime dtVencim, dtAceite, dtProgr;
};
struct UltimoGravadoCPR {
    QString tipodoc, numdoc, cliente;
};
struct CopiaUltimoCPR {
    UltimoInseridoCPR inserido;
    UltimoGravadoCPR gravado;
};
// Whether the new record copies the last ones: the last record inserted had
// a due date and a sector, and it was a payable, or the profile copies
// receivables too, or ReplicaUltimoRegistroCR is on.
bool CopiaUltimoRegistro(const std::optional<UltimoInseridoCPR>& inserido, const PerfilEdicaoCPR& perfil,
                         bool replicaUltimoRegistroCR);

// A record linked to a slip keeps its value, type, client and number:
// the refusal of the first one changed, empty when none.
QString RecusaCPRComBoleto(int codigoBoleto, const RegistroCPR& lido, const RegistroCPR& atual);

// The programmed date after the due date was typed: a new record first
// takes the due date; then the offset of new or of edited records (each
// when on and 0 or more) from the due date, else an invalid programmed date
// becomes the due date; then forward to a working day.
struct ProgramacaoCPR {
    bool atualizaInsercao = false;
    int diasInsercao = 0;
    bool atualizaEdicao = false;
    int diasEdicao = 0;
};
QDate DataProgramacaoCPR(const QDate& vencimento, const QDate& programacao, bool inserindo,
                         const ProgramacaoCPR& p, const std::function<bool(const QDate&)>& diaUtil);

// DataDorsal: for an entry type of receivables (kind "R") the programmed
// date follows the due date by its weekday (Sunday +2 days, Monday to
// Thursday +1, Friday and Saturday +3); for every kind it then moves on to
// a working day.
QDate ProgramacaoDorsalCPR(const QString& tipoDoLancamento, const QDate& vencimento, const QDate& programada,
                           const std::function<bool(const QDate&)>& diaUtil);
// TForm_cpr.Trans: the label of the client field.
QString RotuloClienteCPR(const QString& tipolan, const QString& tipo);

// The manual status's line of the history.
QString LinhaStatusManualCPR(const QString& item, const QDateTime& quando, const QString& usuario);
// The items of the manual status list, by status.
QStringList ItensStatusManualCPR();

} // namespace lavrix::payables
