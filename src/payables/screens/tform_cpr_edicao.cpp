// The editing of the payables/receivables screen's record: the record set
// holds what the user types (every save goes through GravaCPR), the
// buttons "&Inserir", "&Gravar", "&Cancela", "&Apagar" and "&Duplicar",
// the manual status, the note beside a locked observation and the panel
// by state and status.
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_duplic.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/fechamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/routines/verificacoes.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "payables/data/exclusaocpr.h"
#include "payables/rules/exibicaocpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/tform_obsger.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace lavrix::payables {

using ::lavrix::text::s;
namespace access = core::access;

namespace {

// The record's own columns the screen passes to the save, as typed.
const char* const kColunasDigitadasCpr[] = {
    "Tipo",     "Tipodoc",  "Numdoc",   "Cliente",   "Tipolan",   "Centro",        "Valor_Or",    "Desconto",
    "Valor",    "Moeda",    "Dt_aceite", "Dt_Vencim", "Dt_Progr", "Dt_Digit",      "Unidade",     "Contrato",
    "TipodocOr", "NumDocOr", "NumNf",   "numprocesso", "cliente_servico", "PRConta", "Portador",    "Repr",
    "Codigo_Comp", "Autoriz", "Bordero", "codigo_barras", "Obs",   "Historico",     "Status",      "Baixado",
    "Valor_pg", "nossonumero", "Irrf",   "CSLL",      "COFINS",    "PIS",           "ISS",         "INSS"};

// Sets a column's value whatever the case of its name. If the columns read hold "NUMDOC" and the
// typed one is "Numdoc", the existing entry is overwritten under its own spelling, instead of a
// second entry standing beside it with the old value.
void defineColunaCpr(db::Params& p, const QString& coluna, const QVariant& valor)
{
    for (auto it = p.begin(); it != p.end(); ++it) {
        if (it.key().compare(coluna, Qt::CaseInsensitive) == 0) {
            it.value() = valor;
            return;
        }
    }
    p.insert(coluna, valor);
}

} // namespace

// Prepares the record set's hooks first, then the added controls and the button handlers, and
// paints the panel last.
void TForm_cpr::montaEdicao()
{
    // The record set holds the typing; the save is GravaCPR's, never a post.
    Tcpr.setReadOnly(false);
    Tcpr.setUpdateTable(s("Rirod_ContaPR"), {s("Cpr_ident")});
    Tcpr.beforePost = [](db::RecordSet&) { throw ui::Abort(); };
    Tcpr.beforeEdit = [this](db::RecordSet&) { TcprBeforeEdit(); };
    Tcpr.beforeInsert = [](db::RecordSet&) {
        // Checked on the record set itself, so it holds for an insert however it is started.
        // BtInsereClick asks for a separate access of its own before it gets here.
        if (!ui_common::acessoPermitido(QString::fromLatin1(access::CprInserirRegistro))) throw ui::Abort();
    };
    Tcpr.onNewRecord = [this](db::RecordSet&) { TcprAfterInsert(); };
    // A change of state also clears the description labels; a mere change of row only works out
    // the panel again.
    connect(&Tcpr, &db::RecordSet::stateChanged, this, [this] { CPRSourceStateChange(); });
    connect(&Tcpr, &db::RecordSet::currentChanged, this, [this] { AjustaEdicaoPorStatus(); });

    StatusBox = new QComboBox(registro->tsControle);
    StatusBox->setObjectName(s("StatusBox"));
    StatusBox->addItems(ItensStatusManualCPR());
    StatusBox->setCurrentIndex(-1);
    if (auto* f = registro->tsControle->findChild<QFormLayout*>()) f->addRow(s("Status"), StatusBox);
    // The activated signal comes from the user's choice only. AjustaEdicaoPorStatus can therefore
    // set the index to follow the record without StatusBoxChange taking it for a manual change.
    ui::conecta(StatusBox, &QComboBox::activated, this, [this](int i) { StatusBoxChange(i); });
    montaRetencao();
    montaNossoNumero();

    BtnInsereObs = new QPushButton(s("In&sere"));
    BtnInsereObs->setObjectName(s("BtnInsereObs"));
    BtnInsereObs->setAutoDefault(false);
    BtnInsereObs->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (auto* f = registro->tsComplemento->findChild<QFormLayout*>()) {
        int linha = -1;
        QFormLayout::ItemRole papel;
        // The memo may sit in a nested form, so each one is asked for its row; a form that does
        // not hold it answers -1. The button goes right below the memo, or at the end of the first
        // form when none holds it.
        for (QFormLayout* forma : registro->tsComplemento->findChildren<QFormLayout*>()) {
            forma->getWidgetPosition(registro->DBMemoObs, &linha, &papel);
            if (linha >= 0) {
                forma->insertRow(linha + 1, QString(), BtnInsereObs);
                break;
            }
        }
        if (linha < 0) f->addRow(QString(), BtnInsereObs);
    }
    ui::conecta(BtnInsereObs, &QPushButton::clicked, this, [this] { BtnInsereObsClick(); });

    imgCadeado = new QLabel(s("🔒"), registro->tsConta);
    imgCadeado->setObjectName(s("imgCadeado"));
    imgCadeado->setToolTip(s("Registro bloqueado para alteração"));
    registro->poeAoLado(s("Tipodoc"), imgCadeado);

    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { BtInsereClick(); });
    ui::conecta(BtGrava, &QPushButton::clicked, this, [this] { BtGravaClick(); });
    ui::conecta(BtCancela, &QPushButton::clicked, this, [this] { BtCancelaClick(); });
    ui::conecta(BtApaga, &QPushButton::clicked, this, [this] { BtApagaClick(); });
    ui::conecta(BtDuplica, &QPushButton::clicked, this, [this] { BtDuplicaClick(); });
    conectaCampos();
    montaValores();
    montaConta();
    // Must stay after the controls above are created: with a set already open, it reaches
    // StatusBox, BtnInsereObs and imgCadeado without testing them.
    CPRSourceStateChange();
}

// Makes sure there is a record in edit and tells whether there is; handlers call it before they
// set a value. A new record in a set without rows counts as one. The edit call runs
// TcprBeforeEdit, whose refusal arrives as a DataSetError and becomes a plain false here.
bool TForm_cpr::garanteEdicaoCpr()
{
    if (!Tcpr.isActive() || (Tcpr.isEmpty() && !Tcpr.isEditing())) return false;
    try {
        Tcpr.edit();
    } catch (const db::DataSetError&) {
        return false;
    }
    return Tcpr.isEditing();
}

// Hands the record's Tipo and Tipolan to TemAcessoCPR with one access code for receivables and one
// for payables. mensagem goes on to the access question: the click handlers pass true, and the
// panel's repainting passes false. Without a record the answer is false.
bool TForm_cpr::F_TemAcesso(const char* codigoReceber, const char* codigoPagar, bool mensagem) const
{
    if (!Tcpr.isActive() || (Tcpr.isEmpty() && !Tcpr.isEditing())) return false;
    return TemAcessoCPR(Tcpr.value(s("Tipo")).toString(), Tcpr.value(s("Tipolan")).toString(), codigoReceber,
                        codigoPagar,
                        [mensagem](const char* c) { return ui_common::acessoPermitido(QString::fromLatin1(c), mensagem); });
}

void TForm_cpr::TcprBeforeEdit()
{
    // A refusal the bound controls take back quietly; they show the record again.
    const auto recusa = [this] {
        // The refresh is queued, so it runs from the event loop after the exception below has left
        // the control's own handler. Done directly, it would run in the middle of the keystroke
        // being refused.
        QTimer::singleShot(0, this, [this] {
            for (QWidget* w : registro->findChildren<QWidget*>())
                if (db::FieldLink* l = db::FieldLink::of(w)) l->refresh();
        });
        // The throw stops the edit from starting; garanteEdicaoCpr turns it into false.
        throw db::DataSetError(QString());
    };
    if (!F_TemAcesso(access::CprEditarReceber, access::CprEditarPagar, true)) recusa();
    if (!IniciaEdicaoCPR()) recusa();
    db::Database db = core::database();
    // Written only after both checks have passed, so refused edits leave no "Alterar" entry. The
    // edit has not begun yet, so the values logged are those from before the typing.
    core::GravaSegNaConexao(db, core::session().userCode, s("TCpr"), s("Alterar"), Tcpr.value(s("Tipodoc")).toString(),
                            Tcpr.value(s("Numdoc")).toString(), Tcpr.value(s("Cliente")).toString(),
                            Currency::fromVariant(Tcpr.value(s("Valor"))));
}

// Fills a record just inserted: fixed starting values first, then those carried over from the last
// insert where the profile allows it, and last the bank's own. A later step overwrites an earlier
// one.
void TForm_cpr::TcprAfterInsert()
{
    core::TDatam_Ger& dm = core::datamGer();
    const PerfilEdicaoCPR perfil = PerfilEdicao(dm.instalacao());
    // registroEditado lays the typing over these columns, so those of the record left behind must
    // not remain.
    m_lidosEdicao.clear();
    m_valorEdicao = Currency();
    // CprIdentAtual: a new record has no id until it is saved.
    m_cprIdentAntesInsercao = m_cprIdentAtual;
    // The id was copied aside just before, because BtCancelaClick returns to that record when the
    // insert is given up. Zeroing it first would lose the way back.
    m_cprIdentAtual = 0;
    Tcpr.setValue(s("Baixado"), 0);
    Tcpr.setValue(s("Status"), perfil.novoEmStatus2 ? 2 : 0);
    for (const char* c : {"Valor", "Valor_pg", "Valor_Or"}) Tcpr.setValue(s(c), Currency().toVariant());
    Tcpr.setValue(s("Moeda"), s("R$"));
    Tcpr.setValue(s("Dt_Digit"), QDate::currentDate().startOfDay());
    if (!core::session().unit.isEmpty()) Tcpr.setValue(s("Unidade"), core::session().unit);
    // The next line dereferences m_ultimoInserido without a test, so a true answer here has to
    // mean that it holds a value.
    if (CopiaUltimoRegistro(m_ultimoInserido, perfil, m_replicaCR)) {
        const UltimoInseridoCPR& u = *m_ultimoInserido;
        Tcpr.setValue(s("Dt_Vencim"), u.dtVencim);
        Tcpr.setValue(s("Dt_aceite"), u.dtAceite);
        Tcpr.setValue(s("Dt_Progr"), u.dtProgr);
        Tcpr.setValue(s("Obs"), u.obs);
        Tcpr.setValue(s("Tipolan"), u.tipolan);
        Tcpr.setValue(s("Centro"), u.centro);
        Tcpr.setValue(s("Tipo"), u.tipo);
        if (m_ultimoGravado) {
            Tcpr.setValue(s("Tipodoc"), m_ultimoGravado->tipodoc);
            Tcpr.setValue(s("Numdoc"), m_ultimoGravado->numdoc);
            Tcpr.setValue(s("Cliente"), m_ultimoGravado->cliente);
        }
    }
    m_chaveLembrada = 0;
    // Here the new record gets its own number already on insertion, before the user types
    // anything.
    if (perfil.nossoNumeroBanco) {
        Tcpr.setValue(s("Portador"), dm.sistemaTexto(s("Banco")));
        Tcpr.setValue(s("nossonumero"), core::GeraNossoNumero());
    }
}

void TForm_cpr::BtInsereClick()
{
    FormShow();
    if (Tcpr.isEditing()) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(access::CprInserirBotao))) return;
    registro->setCurrentWidget(registro->tsConta);
    if (auto* ft = registro->findChild<QWidget*>(s("tsRateioFT"))) registro->setTabVisible(registro->indexOf(ft), false);
    // Appending needs an open set. When nothing was searched yet, the search is set to today's
    // date at both ends and opened first.
    if (!Tcpr.isActive()) {
        const QDate hoje = QDate::currentDate();
        pesquisa->defineDatas(true, DataPesquisaCPR::Competencia, hoje, hoje);
        abrecpr(true);
    }
    // Runs the beforeInsert check and then TcprAfterInsert. If the access is refused, the Abort
    // leaves this handler and none of the lines below run.
    Tcpr.append();
    AjustaEdicaoPorStatus();
    BuscaDescricoesCPR();
    Trans();
    if (QLineEdit* e = registro->edit(s("Tipodoc"))) e->setFocus();
}

// Builds the record to be saved: the columns read when the edit began, with the screen's present
// values laid over them. An insert starts from no columns at all.
RegistroCPR TForm_cpr::registroEditado() const
{
    db::Params colunas = Tcpr.state() == db::DataSetState::Insert ? db::Params() : m_lidosEdicao;
    // A typed column that the open set does not have is passed over, so the value read at the
    // start of the edit stands for it.
    for (const char* c : kColunasDigitadasCpr)
        if (Tcpr.findField(s(c))) defineColunaCpr(colunas, s(c), Tcpr.value(s(c)));
    RegistroCPR r = RegistroDeColunas(colunas);
    if (Tcpr.state() == db::DataSetState::Insert) r.ident = 0;
    return r;
}

// Saves the open edit through GravaCPR. With nothing being edited it returns true, so true means
// that nothing is left pending. False leaves the record in edit with the typing kept.
// verificaVinculos set to false leaves out the slip and invoice checks.
bool TForm_cpr::gravaEdicao(bool verificaVinculos)
{
    if (!Tcpr.isEditing()) return true;
    const bool inserindo = Tcpr.state() == db::DataSetState::Insert;
    RegistroCPR r = registroEditado();
    // Both checks compare the record as read with the record as typed, which an insert does not
    // have.
    if (verificaVinculos && !inserindo) {
        const RegistroCPR lido = RegistroDeColunas(m_lidosEdicao);
        const QString recusa = RecusaCPRComBoleto(Tcpr.value(s("codigo_boleto")).toInt(), lido, r);
        if (!recusa.isEmpty()) {
            ui::warning(recusa);
            return false;
        }
        // Only the passage into status 5 is checked: from 0 to 5 it is, while a record that was
        // already in 5 can be saved again without it. CancelamentoPeloFaturamento shows its reason
        // first, and this warning follows.
        if (r.status == 5 && lido.status != 5 && CancelamentoPeloFaturamento(r)) {
            ui::warning(s("Não foi possível prosseguir com a gravação da CPR."));
            return false;
        }
    }
    const int ident = GravaCPR(r, inserindo);
    // A zero id means that the record was not saved; the remembered values below stay those of the
    // save before.
    if (!ident) return false;
    // Only an insert refreshes m_ultimoInserido, while m_ultimoGravado follows each successful
    // save, edits included. TcprAfterInsert draws on both.
    if (inserindo) m_ultimoInserido = UltimoInseridoCPR{r.tipo, r.tipolan, r.centro, r.obs, r.dtVencim, r.dtAceite, r.dtProgr};
    m_ultimoGravado = UltimoGravadoCPR{r.tipodoc, r.numdoc, r.cliente};
    LiberaRet(false);
    return true;
}

bool TForm_cpr::BtGravaClick() { return gravaEdicao(true); }

// Gives up the edit and searches again for the record to stand on. The question is asked only if
// something was changed; answering no leaves the edit as it is.
void TForm_cpr::BtCancelaClick()
{
    if (!Tcpr.isEditing()) return;
    if (core::RegistroAlterado(Tcpr) &&
        !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    LiberaRet(false);
    // A cancelled insert goes back to the record it left.
    const int chave =
        Tcpr.state() == db::DataSetState::Insert ? m_cprIdentAntesInsercao : Tcpr.value(s("Cpr_ident")).toInt();
    // Prepared while the typed values still exist and run only after the cancel. The key above is
    // also read beforehand, since the cancel takes the edited record away.
    const auto auditoria = TcprBeforeCancel();
    Tcpr.cancel();
    auditoria();
    m_retencaoZerada = false;
    m_lidosEdicao.clear();
    m_valorEdicao.reset();
    ProcuraNovamente(chave);
}

// Deletes the current record after a chain of refusals: access, links, the user's answer, the
// slip, the closed month and the lock date. Each one returns with nothing deleted, so a new check
// belongs before ApagaCPR.
void TForm_cpr::BtApagaClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty() || Tcpr.isEditing()) return;
    if (!F_TemAcesso(access::CprApagarReceber, access::CprApagarPagar, true)) return;
    db::Database db = core::database();
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    const QString vinculo = RecusaVinculosExclusaoCPR(db, ident);
    if (!vinculo.isEmpty()) {
        ui::warning(vinculo);
        return;
    }
    if (!ui::confirm(s("Deseja apagar este registro? A operação irá apagar baixas e comissões relacionadas. "))) return;
    const int boleto = Tcpr.value(s("codigo_boleto")).toInt();
    // A record without a slip has 0 here and passes. With slip 15, the deletion goes on only if
    // its situation is 2.
    if (boleto > 0 && core::RetornaSituacaoBoleto(boleto) != 2) {
        ui::warning(s("Esta CPR está vínculada a um boleto bancário, favor cancelar o boleto antes de excluir este registro."));
        return;
    }
    // The closed month and the lock date refuse before anything is deleted.
    const QDateTime competencia = Tcpr.value(s("Dt_aceite")).toDateTime();
    if (!core::VerificaMesFechadoFin(competencia)) return;
    const ConfiguracaoGravacaoCPR config = LeConfiguracaoGravacaoCPR(db);
    // The lock date counts only when the check is switched on and a valid date is configured;
    // otherwise the deletion goes on.
    if (m_verificaDataBloqueio && config.dtCompetencia.isValid() &&
        core::DataBloqueada(competencia.date(), config.dtCompetencia))
        return;
    // Everything the deletion needs is copied out of the current row, so ApagaCPR does not depend
    // on the record set. The time is the server's, not this machine's.
    ExclusaoCPR e;
    e.ident = ident;
    e.tipodoc = Tcpr.value(s("Tipodoc")).toString();
    e.numdoc = Tcpr.value(s("Numdoc")).toString();
    e.cliente = Tcpr.value(s("Cliente")).toString();
    e.tipo = Tcpr.value(s("Tipo")).toString();
    e.tipolan = Tcpr.value(s("Tipolan")).toString();
    e.valor = Currency::fromVariant(Tcpr.value(s("Valor")));
    e.modoCentral = m_modoCentral;
    e.usuario = core::session().userCode;
    e.agora = core::DataServidor();
    ApagaCPR(db, e);
    // Taken before the search is run again, to land near the deleted row. If the last of 10 rows
    // (row 9) was deleted and 9 remain, the lower of 9 and 8 puts the cursor on row 8.
    const int linha = Tcpr.row();
    abrecpr(false);
    if (Tcpr.isActive() && !Tcpr.isEmpty()) Tcpr.setRow(qMin(linha, Tcpr.recordCount() - 1));
}

// Opens the duplication window on the current record and finds that record again afterwards. It
// refuses while an edit is open.
void TForm_cpr::BtDuplicaClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty() || Tcpr.isEditing()) return;
    if (!F_TemAcesso(access::CprDuplicarReceber, access::CprDuplicarPagar, true)) return;
    m_chaveLembrada = Tcpr.value(s("Cpr_ident")).toInt();
    // What is still open of the record: 500.00 with 200.00 paid leaves 300.00 and may be
    // duplicated, while 500.00 fully paid leaves zero and is refused.
    const Currency atual = Currency::fromVariant(Tcpr.value(s("Valor"))) - Currency::fromVariant(Tcpr.value(s("Valor_pg")));
    if (atual.isZero()) {
        ui::warning(s("Não é possível duplicar uma conta sem valor atual."));
        return;
    }
    TForm_Duplic* duplic = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TForm_Duplic"), this, duplic);
    if (!w) return;
    // A window that could not start on this record is never shown, so it is deleted here.
    if (!duplic->Inicia(m_chaveLembrada)) {
        delete w;
        return;
    }
    ui_common::showModal(w);
    ProcuraNovamente(m_chaveLembrada);
}

// The list's position is itself the status number, so the order of ItensStatusManualCPR must keep
// to the status codes. The change is added to the end of Historico, and both columns wait for the
// user's save.
void TForm_cpr::StatusBoxChange(int indice)
{
    if (indice < 0 || !garanteEdicaoCpr()) return;
    Tcpr.setValue(s("Status"), indice);
    Tcpr.setValue(s("Historico"), Tcpr.value(s("Historico")).toString() +
                                      LinhaStatusManualCPR(StatusBox->itemText(indice), core::DataServidor(),
                                                           core::session().userCode));
}

// Adds a note straight to the database, without opening an edit. That is why it needs a record
// that is not being edited, and why the record is searched again afterwards to show the note.
void TForm_cpr::BtnInsereObsClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty() || Tcpr.isEditing()) return;
    const QString texto = ui_common::observacaoDigitada(this);
    if (texto.trimmed().isEmpty()) return;
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    const QString nota = texto.trimmed();
    db::Database db = core::database();
    // An empty text is passed in place of the existing history; the one on screen is not read
    // here.
    AcrescentaNotaCPR(db, ident, HistoricoComObservacao(QString(), nota, core::DataServidor(), core::session().userCode),
                      nota);
    ProcuraNovamente(ident);
}

// Runs the search again and finds a record by its key. With key 0, or one no longer in the result,
// it falls back to the number, type and client of the last save, if there was one.
void TForm_cpr::ReposicionaAposRateio(int chave)
{
    abrecpr(false);
    if (!Tcpr.isActive() || (chave && Tcpr.locate(s("Cpr_ident"), chave)) || !m_ultimoGravado) return;
    Tcpr.locate(s("Numdoc;Tipodoc;Cliente"),
                {m_ultimoGravado->numdoc, m_ultimoGravado->tipodoc, m_ultimoGravado->cliente});
}

void TForm_cpr::CPRSourceStateChange()
{
    if (!Tcpr.isActive()) return;
    for (QLabel* l : {lblDescCliente, lblDescCentro, lblDescTipolan}) l->clear();
    AjustaEdicaoPorStatus();
}

// Brings the whole panel into line with the record's state and status. The facts are gathered in
// e, EstadoPainelCPR decides, and the rest applies the answer. It runs on each change of row or
// state, so nothing here should ask the user anything.
void TForm_cpr::AjustaEdicaoPorStatus()
{
    if (!Tcpr.isActive()) return;
    core::TDatam_Ger& dm = core::datamGer();
    // True also for an insert into a set without rows, which e.comRegistros below does not
    // promise. Without a record the columns are not read, and the status passed is 0.
    const bool comRegistro = !Tcpr.isEmpty() || Tcpr.isEditing();
    const auto acesso = [](const char* c) { return ui_common::acessoPermitido(QString::fromLatin1(c), false); };
    EntradaPainelCPR e;
    e.estado = Tcpr.state();
    e.comRegistros = !Tcpr.isEmpty();
    e.status = comRegistro ? Tcpr.value(s("Status")).toInt() : 0;
    e.receber = comRegistro && Tcpr.value(s("Tipo")).toString().trimmed() == QLatin1String("R");
    if (comRegistro)
        e.valorAtual = Currency::fromVariant(Tcpr.value(s("Valor"))) - Currency::fromVariant(Tcpr.value(s("Valor_pg")));
    e.liberaRetencao = dm.sistemaTexto(s("LiberaRetencao")).toInt() != 0;
    e.acessoLiberaRetencao = acesso(access::LiberaRetencao);
    e.acessoEditar = comRegistro && F_TemAcesso(access::CprEditarReceber, access::CprEditarPagar, false);
    e.acessoControle = acesso(access::CprStatusManual);
    e.perfil = PerfilEdicao(dm.instalacao());
    const PainelCPR p = EstadoPainelCPR(e);

    BtOk->setEnabled(p.ok);
    BtGrava->setEnabled(p.gravar);
    BtCancela->setEnabled(p.cancela);
    BtInsere->setEnabled(p.inserir);
    BtApaga->setEnabled(p.apagar && e.comRegistros);
    BtDuplica->setEnabled(p.duplicar);
    // The grid is also closed while a row of Tbaixa is being edited, so that another record cannot
    // be picked there meanwhile. The grey background follows the panel's rule alone.
    cxGridCprDBTableView->setEnabled(p.grade && !Tbaixa.isEditing());
    cxGridCprDBTableView->setStyleSheet(p.grade ? QString() : s("QAbstractItemView { background-color: #d3d3d3; }"));
    registro->setTabVisible(registro->indexOf(registro->tsComplemento), p.complementoVisivel);
    registro->setTabVisible(registro->indexOf(registro->tsLiberacao), p.liberacaoVisivel);
    registro->setTabVisible(registro->indexOf(registro->tsBaixa), p.baixaVisivel);
    registro->setTabVisible(registro->indexOf(registro->tsControle), p.controleVisivel);
    // Outside an edit of the record the page is always enabled; the rule counts only during one.
    registro->tsBaixa->setEnabled(p.baixaHabilitada || !Tcpr.isEditing());
    for (QPushButton* b : {btnRateioSetor, btnRateioGeral, btnRateioBaixa}) b->setEnabled(p.rateios);
    // The buttons the screen's other parts add follow by their names.
    for (const char* nome : {"btnRateioFT", "btnRateio"})
        if (auto* b = findChild<QPushButton*>(s(nome))) b->setEnabled(p.rateios);
    // Looked up by name and tested, since the control may not have been added to the screen.
    if (auto* b = findChild<QPushButton*>(s("btnGED"))) b->setEnabled(p.ged);
    if (auto* b = findChild<QPushButton*>(s("btnAlterarValor"))) b->setEnabled(p.alterarValor);
    if (auto* box = findChild<QWidget*>(s("gbRetencao"))) box->setEnabled(p.retencao);
    if (QLineEdit* nome = registro->edit(s("CliFor"))) nome->setVisible(p.descricoesVisiveis);
    if (QLabel* rotulo = registro->rotuloDe(s("CliFor"))) rotulo->setVisible(p.descricoesVisiveis);

    // Nothing to type into without a record ("&Inserir" makes one).
    const bool dados = comRegistro && p.dadosHabilitados;
    registro->defineEdicao(dados, comRegistro && p.obsEditavel, comRegistro && m_digitacaoRetencao);
    registro->tsComplemento->setEnabled(dados);
    // Locks the gross value by itself, after defineEdicao has set the panel's fields in general.
    if (QLineEdit* bruto = registro->edit(s("Valor_Or")); bruto && p.valorBrutoSomenteLeitura)
        db::FieldLink::setLocked(bruto, true);
    // An empty search shows no padlock: it needs a record whose data are closed.
    imgCadeado->setVisible(comRegistro && !p.dadosHabilitados);
    BtnInsereObs->setEnabled(comRegistro && p.insereObs && !Tcpr.isEditing());
    AjustaRetencaoManual(e.liberaRetencao && e.acessoLiberaRetencao);
    // Without a record the box shows no item; the 0 in e.status would select the first one.
    const int status = comRegistro ? e.status : -1;
    if (StatusBox->currentIndex() != status) StatusBox->setCurrentIndex(status);
    // Where the discount fields are shown the status changes only by its buttons.
    StatusBox->setEnabled(!m_mostraDesconto);
}

} // namespace lavrix::payables
