// The payments of the payables/receivables screen: a payment of the grid
// typed into and saved (checked, in one transaction), "&Baixa" opens the
// settlement dialog on the current record (put in edit, the lock-date check
// off), "Baixa por &Faixa" and "Baixa por &Seleção" the batch dialog between
// their audit rows, and "A&pagar Bx." deletes payments, each record in its
// own transaction with its status recompute (data/exclusaobaixacpr.h).
#include "payables/screens/tform_cpr.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/clock.h"
#include "core/datamodule/fechamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "core/routines/datas.h"
#include "payables/data/baixagradecpr.h"
#include "payables/data/exclusaobaixacpr.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/movimentacaocpr.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/baixacpr.h"
#include "payables/rules/baixagradecpr.h"
#include "payables/rules/exibicaocpr.h"
#include "payables/rules/estornobaixacpr.h"
#include "payables/rules/exclusaobaixacpr.h"
#include "payables/rules/retencaocpr.h"
#include "payables/screens/painelbaixagradecpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/telaliberapg.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;
namespace access = core::access;

namespace {

// Writes one audit row under the fixed table name "TCpr" with the session's user. The callers pair
// "_ini" and "_FIM" operations around a step, so a start row with no end row marks one that was
// refused or failed on the way. The amount is zero where the caller gives none.
void gravaSegBaixaCpr(const QString& operacao, const QString& par1, const QString& par2, const QString& cliente,
                      Currency valor = {})
{
    db::Database db = core::database();
    core::GravaSegNaConexao(db, core::session().userCode, s("TCpr"), operacao, par1, par2, cliente, valor);
}

// Takes the type and entry type as arguments instead of reading the current row, so the batch
// deletion can test the access of each key's own record.
bool acessoBaixaCpr(const QString& tipo, const QString& tipolan, const char* receber, const char* pagar)
{
    return TemAcessoCPR(tipo, tipolan, receber, pagar,
                        [](const char* c) { return ui_common::acessoPermitido(QString::fromLatin1(c), true); });
}

// Frees a dialog the screen created, unless it freed itself.
void liberaDialogoBaixa(QWidget* w)
{
    QPointer<QWidget> p(w);
    if (p) delete p.data();
}

} // namespace

// Builds the payments tab and wires its buttons. It runs after registro, BtBaixa and BitBtn4
// exist, because it uses them without creating them, and edicaoBaixa has to be created before the
// stateChanged connection, whose handler dereferences it.
void TForm_cpr::montaBaixa()
{
    // The payments are typed into the panel under the grid; the writer saves them.
    Tbaixa.setReadOnly(false);
    // B_Ident is the key of a payment row; btnGravaBaixaClick uses the same field to return to the
    // payment it has just saved.
    Tbaixa.setUpdateTable(s("Rirod_ContPrBx"), {s("B_Ident")});
    // A post of this dataset aborts, so a typed payment can't reach the table by leaving the row
    // or by a grid shortcut. The one way to save it is btnGravaBaixaClick, which writes the row
    // itself and then cancels the dataset's edit.
    Tbaixa.beforePost = [](db::RecordSet&) { throw ui::Abort(); };
    Tbaixa.beforeEdit = [this](db::RecordSet&) {
        // Not while the record itself is typed into, nor without one.
        if (Tcpr.isEditing() || !Tcpr.isActive() || Tcpr.isEmpty()) throw db::DataSetError(QString());
    };
    // An insert needs the same conditions as an edit: the new payment takes its key and defaults
    // from the current record, which must exist and not be half typed.
    Tbaixa.beforeInsert = Tbaixa.beforeEdit;
    Tbaixa.onNewRecord = [this](db::RecordSet&) { TbaixaAfterInsert(); };
    edicaoBaixa = new PainelBaixaGradeCPR(&Tbaixa, registro->tsBaixa);
    if (auto* v = qobject_cast<QVBoxLayout*>(registro->tsBaixa->layout())) v->addWidget(edicaoBaixa);
    connect(&Tbaixa, &db::RecordSet::stateChanged, this, [this] { AjustaEdicaoBaixa(); });
    ui::conecta(edicaoBaixa->btnInsereBaixa, &QPushButton::clicked, this, [this] { btnInsereBaixaClick(); });
    ui::conecta(edicaoBaixa->btnGravaBaixa, &QPushButton::clicked, this, [this] { btnGravaBaixaClick(); });
    ui::conecta(edicaoBaixa->btnCancelaBaixa, &QPushButton::clicked, this, [this] { btnCancelaBaixaClick(); });
    // cxGridBaixaCPR_PortadorLookPropertiesChange: a stored payment's bearer changed.
    connect(&Tbaixa, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        // Only a stored payment counts, so picking a bearer on a new row leaves the flag alone.
        // The values are compared trimmed: going from "12" to "12 " is no change, from "12" to
        // "15" is one.
        if (!f || !m_portadorBaixaAlteravel || Tbaixa.state() != db::DataSetState::Edit) return;
        if (f->name().compare(s("Portador"), Qt::CaseInsensitive) != 0) return;
        if (f->value().toString().trimmed() != f->oldValue().toString().trimmed()) m_portadorAlterado = true;
    });
    AjustaEdicaoBaixa();

    auto* linha = new QHBoxLayout;
    BitBtn2 = botao(registro->tsBaixa, "BitBtn2", s("Baixa por &Faixa"), true);
    BtApagaBaixa = botao(registro->tsBaixa, "BtApagaBaixa", s("A&pagar Bx."), true);
    chkDataBase = new QCheckBox(s("Usar data base para conversão da moeda"), registro->tsBaixa);
    chkDataBase->setObjectName(s("chkDataBase"));
    edtDataBase = new QLineEdit(registro->tsBaixa);
    edtDataBase->setObjectName(s("edtDataBase"));
    edtDataBase->setPlaceholderText(s("dd/mm/aaaa"));
    edtDataBase->setMaximumWidth(100);
    // The date starts disabled like its unchecked box; the toggled handler below keeps the two in
    // step, and BtBaixaClick reads the date only while the box is checked.
    edtDataBase->setEnabled(false);
    linha->addWidget(BitBtn2);
    linha->addWidget(BtApagaBaixa);
    linha->addSpacing(12);
    linha->addWidget(chkDataBase);
    linha->addWidget(edtDataBase);
    linha->addStretch(1);
    if (auto* v = qobject_cast<QVBoxLayout*>(registro->tsBaixa->layout())) v->addLayout(linha);
    // The reversal panel, shown for a record partly or wholly paid.
    auto* estorno = new QGroupBox(s("Estorno de baixa"), registro->tsBaixa);
    estorno->setObjectName(s("Panelbaixa"));
    Panelbaixa = estorno;
    auto* le = new QHBoxLayout(estorno);
    edtTipolan = new QLineEdit(estorno);
    edtTipolan->setObjectName(s("edtTipolan"));
    edtTipolan->setMaximumWidth(120);
    edtData = new QLineEdit(estorno);
    edtData->setObjectName(s("edtData"));
    edtData->setPlaceholderText(s("dd/mm/aaaa"));
    edtData->setMaximumWidth(100);
    BitBtn3 = botao(estorno, "BitBtn3", s("Es&tornar Bx."), true);
    le->addWidget(new QLabel(s("Tipo Lanç.:"), estorno));
    le->addWidget(edtTipolan);
    le->addWidget(new QLabel(s("Data:"), estorno));
    le->addWidget(edtData);
    le->addWidget(BitBtn3);
    le->addStretch(1);
    estorno->setVisible(false);
    if (auto* v = qobject_cast<QVBoxLayout*>(registro->tsBaixa->layout())) v->addWidget(estorno);
    ui::conecta(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    ui::conecta(chkDataBase, &QCheckBox::toggled, this, [this](bool marcado) { edtDataBase->setEnabled(marcado); });
    ui::conecta(BtBaixa, &QPushButton::clicked, this, [this] { BtBaixaClick(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    ui::conecta(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    ui::conecta(BtApagaBaixa, &QPushButton::clicked, this, [this] { BtApagaBaixaClick(); });
}

// Sets what can be touched from the state of the two datasets. It runs on each state change of
// Tbaixa, so entering, saving or cancelling a payment all pass through here and no button handler
// has to enable anything itself.
void TForm_cpr::AjustaEdicaoBaixa()
{
    const bool comRegistro = Tcpr.isActive() && !Tcpr.isEmpty() && Tbaixa.isActive();
    edicaoBaixa->ajusta(comRegistro);
    // The grid stays on the payment typed into; the bearer of a stored
    // payment only where the installation lets it change.
    registro->cxGridBaixaCPR->setEnabled(!Tbaixa.isEditing());
    // Nor does the listing move to another record under it (its payments would be read again).
    if (Tbaixa.isEditing()) cxGridCprDBTableView->setEnabled(false);
    else if (Tcpr.isActive()) AjustaEdicaoPorStatus();
    // A new payment's bearer can be chosen in any case; for a stored one it depends on
    // m_portadorBaixaAlteravel, the same flag that lets the change be recorded in
    // m_portadorAlterado.
    edicaoBaixa->cbBxPortador->setEnabled(m_portadorBaixaAlteravel || Tbaixa.state() == db::DataSetState::Insert);
}

// Fills a payment row just appended: the record's fields go into a plain struct, NovaBaixaGradeCPR
// works out the defaults for this installation, and the result is set on the row. Nothing is
// stored yet; the user can still change or cancel it.
void TForm_cpr::TbaixaAfterInsert()
{
    CprDaBaixaGrade c;
    c.ident = Tcpr.value(s("Cpr_ident")).toInt();
    c.tipo = Tcpr.value(s("Tipo")).toString();
    c.obs = Tcpr.value(s("Obs")).toString();
    c.dtProgr = Tcpr.value(s("Dt_Progr")).toDateTime();
    const auto texto = [this](const char* campo) { return Tcpr.value(s(campo)).toString(); };
    c.tipodoc = texto("Tipodoc");
    c.numdoc = texto("Numdoc");
    c.cliente = texto("Cliente");
    c.tipolan = texto("Tipolan");
    c.centro = texto("Centro");
    c.unidade = texto("Unidade");
    c.moeda = texto("Moeda");
    c.portador = texto("Portador");
    const NovaBaixaGrade n = NovaBaixaGradeCPR(c, core::datamGer().instalacao());
    Tbaixa.setValue(s("Obs"), n.obs);
    Tbaixa.setValue(s("Ident_Cpr"), n.identCpr);
    // Tipodoc and TipodocOr start with the same value, as do Numdoc and NumDocOr. The user can
    // then give the payment another document number while the "Or" pair still holds the one it
    // began with.
    for (auto [campo, valor] : {std::pair{"Tipodoc", n.tipodoc}, {"Numdoc", n.numdoc}, {"Cliente", n.cliente},
                                {"Tipo", n.tipo}, {"Tipolan", n.tipolan}, {"Centro", n.centro}, {"Unidade", n.unidade},
                                {"TipodocOr", n.tipodoc}, {"NumDocOr", n.numdoc}, {"moeda", n.moeda},
                                {"Portador", n.portador}})
        Tbaixa.setValue(s(campo), valor);
    // DT_Concil is set only when the rule gives a date; otherwise the field stays as the append
    // left it.
    if (n.dtConcil.isValid()) Tbaixa.setValue(s("DT_Concil"), n.dtConcil);
}

// Starts a new payment. The append runs beforeInsert and then onNewRecord, so the row already
// holds its defaults when the focus reaches the document type.
void TForm_cpr::btnInsereBaixaClick()
{
    // These tests come before the append so that a click at the wrong moment does nothing, instead
    // of running into the exception thrown by beforeInsert.
    if (!Tcpr.isActive() || Tcpr.isEmpty() || !Tbaixa.isActive() || Tbaixa.isEditing()) return;
    if (!ValidaStateCPR()) return;
    Tbaixa.append();
    edicaoBaixa->edtBxTipodoc->setFocus();
}

// Drops the typed payment and the note that its bearer changed, so the next edit starts with the
// flag down.
void TForm_cpr::btnCancelaBaixaClick()
{
    if (Tbaixa.isEditing()) Tbaixa.cancel();
    m_portadorAlterado = false;
}

// Saves the payment being typed and returns true only when it was written. On a refusal or a "No"
// it returns false before the dataset's edit is cancelled, so the typed values stay on the panel
// to be corrected.
bool TForm_cpr::btnGravaBaixaClick()
{
    // TbaixaBeforePost: the checks, then the row, its bearer and audit rows in one transaction.
    if (!Tbaixa.isEditing() || !Tcpr.isActive() || Tcpr.isEmpty()) return false;
    const bool inserindo = Tbaixa.state() == db::DataSetState::Insert;
    const auto limpa = qScopeGuard([this] { m_portadorAlterado = false; });
    const auto dinheiro = [this](const char* c) { return Currency::fromVariant(Tbaixa.value(s(c))); };
    BaixaGrade b;
    // A new row has no key yet and goes out with 0; the writer returns the key, which is used at
    // the end to find the payment in the grid.
    b.bIdent = inserindo ? 0 : Tbaixa.value(s("B_Ident")).toInt();
    b.identCpr = Tbaixa.value(s("Ident_Cpr")).toInt();
    b.tipodoc = Tbaixa.value(s("Tipodoc")).toString();
    b.numdoc = Tbaixa.value(s("Numdoc")).toString();
    b.cliente = Tbaixa.value(s("Cliente")).toString();
    b.portador = Tbaixa.value(s("Portador")).toString();
    b.obs = Tbaixa.value(s("Obs")).toString();
    for (auto [campo, alvo] : {std::pair{"Tipo", &b.tipo}, {"Tipolan", &b.tipolan}, {"Centro", &b.centro},
                               {"Unidade", &b.unidade}, {"TipodocOr", &b.tipodocOr}, {"NumDocOr", &b.numDocOr}})
        *alvo = Tbaixa.value(s(campo)).toString();
    b.dtBaixa = Tbaixa.value(s("Dt_baixa")).toDateTime();
    b.dtConcil = Tbaixa.value(s("DT_Concil")).toDateTime();
    b.valor = dinheiro("Valor");
    b.juros = dinheiro("Juros");
    // The closed month is tested on the payment's own date, before the value checks, so no
    // question is asked about a payment that could not be saved anyway.
    if (!core::VerificaMesFechadoFin(b.dtBaixa)) return false;
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    EntradaBaixaGrade e;
    e.identCprBaixa = b.identCpr;
    // Both keys go to the check: the one held by the payment row and the one of the record on the
    // screen, which are read from different datasets.
    e.identCprAtual = ident;
    e.multiplasMoedas = m_multiplasMoedas;
    e.moedaBaixa = Tbaixa.value(s("moeda")).toString();
    e.moedaCpr = Tcpr.value(s("Moeda")).toString();
    e.valor = b.valor;
    e.juros = b.juros;
    // The open amount is worked out from the record's total and what was already paid, as loaded
    // on the screen, not from the payments grid.
    e.valoratu = ValorAtualCPR(Currency::fromVariant(Tcpr.value(s("Valor"))), Currency::fromVariant(Tcpr.value(s("Valor_pg"))));
    const VerificacaoBaixaGrade v = VerificaBaixaGradeCPR(e);
    if (!v.recusa.isEmpty()) {
        ui::warning(v.recusa);
        return false;
    }
    // The currency stored is the one the check settled on, which need not be the text typed in the
    // row.
    b.moeda = v.moeda;
    GravacaoBaixaGrade g;
    g.usuario = core::session().userCode;
    g.portadorAlterado = m_portadorAlterado && !inserindo;
    // An odd amount is a question and not a refusal. "No" is the default answer and ends the save;
    // "Yes" lets it through with valorInconsistente set, so the writer knows the user accepted it.
    if (v.pergunta) {
        if (!ui::confirm(*v.pergunta, s(TituloBaixaInconsistente), ui::PromptKind::Warning, ui::Answer::No)) return false;
        g.valorInconsistente = true;
    }
    db::Database db = core::database();
    // The order matters: the write comes first, so if it throws the typed row is still in edit.
    // The edit is cancelled only afterwards, since a real post would abort, and then the record is
    // looked up again and the saved payment located by its key.
    const int chave = GravaBaixaGradeCPR(db, b, g);
    Tbaixa.cancel();
    ProcuraNovamente(ident);
    if (Tbaixa.isActive()) Tbaixa.locate(s("B_Ident"), chave);
    return true;
}

// Gives the keys of the selected rows, or of the current record when none is selected: with no
// selection and the cursor on key 57 the result is {57}. It is empty only when there is no record
// at all.
QList<int> TForm_cpr::chavesSelecionadasCpr() const
{
    QList<int> chaves;
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return chaves;
    for (int linha : ui_common::linhasSelecionadas(cxGridCprDBTableView))
        chaves << Tcpr.valueAt(linha, s("Cpr_ident")).toInt();
    if (chaves.isEmpty()) chaves << Tcpr.value(s("Cpr_ident")).toInt();
    return chaves;
}

// Tests the selected rows, or the current one when none is selected, against the allowed statuses.
// With no record it returns true, so callers must rule out an empty listing first, as both batch
// payment and deletion do.
bool TForm_cpr::SelecaoComStatus(const QList<int>& status) const
{
    QList<LinhaSelecaoCPR> linhas;
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return true;
    QList<int> indices = ui_common::linhasSelecionadas(cxGridCprDBTableView);
    if (indices.isEmpty()) indices << Tcpr.row();
    for (int i : indices)
        linhas << LinhaSelecaoCPR{Tcpr.valueAt(i, s("Status")).toInt(), Currency::fromVariant(Tcpr.valueAt(i, s("Valor_pg")))};
    return payables::SelecaoComStatus(linhas, status);
}

// Settles exactly one record. The checks run from cheap to costly, the screen first and the
// database after, and the dialog is created only once all of them have passed.
void TForm_cpr::BtBaixaClick()
{
    // 1 to 3. The record, the selection and the base date.
    if (!ValidaStateCPR()) return;
    const int selecionadas = Tcpr.isActive() ? linhasSelecionadas() : 0;
    if (selecionadas > 1) {
        ui::warning(s("Favor selecionar somente uma CPR para realizar a baixa !"));
        return;
    }
    if (selecionadas == 0 || Tcpr.isEmpty()) {
        ui::warning(s("Nenhuma CPR selecionada !"));
        return;
    }
    std::optional<QDate> dataBase;
    if (chkDataBase->isChecked()) {
        const std::optional<QDateTime> d = core::TextoParaDataHora(edtDataBase->text().trimmed());
        // The text must parse and lie after the program's zero day, so an empty or placeholder
        // date is refused here and does not reach the currency conversion.
        if (!d || !d->date().isValid() || d->date() <= core::DiaZero()) {
            ui::warning(s("Preencha uma data base de baixa válida."));
            return;
        }
        dataBase = d->date();
    }
    // 4 to 6. Access, required values and the retentions.
    if (!F_TemAcesso(access::CprBaixaReceber, access::CprBaixaPagar, true)) return;
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    db::Database db = core::database();
    const std::optional<RegistroCPR> r = LeRegistroCPR(db, ident);
    // The record is read again from the database instead of trusting the grid; if it has been
    // deleted in the meantime, the settlement ends here without a message.
    if (!r) return;
    const ConfiguracaoGravacaoCPR config = LeConfiguracaoGravacaoCPR(db);
    if (!DadosCompletosBaixa(r->cliente, r->centro, r->tipolan, r->unidade, config.obrigaUnidade)) {
        ui::warning(s(MsgDadosIncompletosBaixa));
        return;
    }
    // Only records of type "P" are checked for retentions, and only where the configuration takes
    // the payment date for them.
    if (config.retencao.usaDtBaixaRetencao && r->tipo == s("P") && !ChecaRetencao(*r, config.retencao)) return;

    // 7. The record in edit and the dialog, the lock-date check off.
    const bool verificaAntes = m_verificaDataBloqueio;
    m_verificaDataBloqueio = false;
    // Runs on every way out, exceptions included: the lock-date check gets its earlier value back,
    // an edit still open is cancelled and the values read for it are dropped. The guard that frees
    // the dialog is declared later, so it runs first and the dialog is gone before this state is
    // reset.
    const auto restaura = qScopeGuard([this, verificaAntes] {
        m_verificaDataBloqueio = verificaAntes;
        if (Tcpr.isEditing()) Tcpr.cancel();
        m_lidosEdicao.clear();
    });
    TelaLiberapg* tela = nullptr;
    QWidget* dialogo = ui_common::createScreenWith<TelaLiberapg>(s("TForm_Liberapg"), this, tela);
    if (!dialogo) return;
    const auto libera = qScopeGuard([dialogo] { liberaDialogoBaixa(dialogo); });
    // The record must be in edit before the dialog starts, because m_lidosEdicao is handed over
    // with it. If the edit is refused, the dialog is freed without having been started.
    if (!garanteEdicaoCpr()) return;
    tela->inicia(1, BaixaEmCursoCPR{ident, m_lidosEdicao, tipobaixa::Indefinido, m_multiplasMoedas, dataBase});

    // 8. Back on the record, with the status check.
    if (Tcpr.isEditing()) Tcpr.cancel();
    // The record is looked up again whatever the dialog ended with, since its status and paid
    // amount may have changed in the database.
    ProcuraNovamente(ident);
    AtualizaPaineisCPR();
}

// Runs both batch settlements; the mode changes only how rows are chosen, the wording and the
// audit names. It goes through access, status and screen state before the dialog is created.
void TForm_cpr::baixaEmLote(int modo)
{
    // Mode 2 "Baixa por &Faixa", mode 3 "Baixa por &Seleção".
    const bool faixa = modo == 2;
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    if (!F_TemAcesso(access::CprBaixaReceber, access::CprBaixaPagar, true)) return;
    // The range is every record on the screen: all the grid's rows selected first.
    if (faixa) cxGridCprDBTableView->view()->selectAll();
    // In range mode all rows are selected by now, so the status rule covers the whole listing: one
    // record outside status 2 is enough to refuse the batch. The rows stay selected after a
    // refusal.
    if (!SelecaoComStatus({2})) {
        ui::warning(s("Para fazer uma baixa por %1, é necessário que todas as faturas selecionadas estejam com "
                      "status \"Liberado para Baixa\" ")
                        .arg(faixa ? s("faixa") : s("seleção")));
        return;
    }
    if (!ValidaStateCPR()) return;
    // Keys are collected instead of row numbers, since positions in the grid may shift when
    // records are read again, and the current key is kept to return to it.
    const QList<int> chaves = chavesSelecionadasCpr();
    const int atual = Tcpr.value(s("Cpr_ident")).toInt();
    TelaLiberapgFX* tela = nullptr;
    QWidget* dialogo = ui_common::createScreenWith<TelaLiberapgFX>(s("TForm_LiberapgFX"), this, tela);
    if (!dialogo) return;
    const auto libera = qScopeGuard([dialogo] { liberaDialogoBaixa(dialogo); });
    // These values are copied before the dialog runs, so the start and end audit rows describe the
    // same record even if the dataset moves or changes meanwhile.
    const QString tipodoc = Tcpr.value(s("Tipodoc")).toString();
    const QString numdoc = Tcpr.value(s("Numdoc")).toString();
    const QString cliente = Tcpr.value(s("Cliente")).toString();
    const Currency valor = Currency::fromVariant(Tcpr.value(s("Valor")));
    {
        // The flags and the grid's painting are held off only inside this block. They are back
        // before the end audit row and the new lookup, so the reload runs with the screen's normal
        // behaviour.
        const bool verificaAntes = m_verificaDataBloqueio;
        const bool posAntes = m_posGravacaoSuspensa;
        m_verificaDataBloqueio = false;
        m_posGravacaoSuspensa = true;
        cxGridCprDBTableView->setUpdatesEnabled(false);
        const auto restaura = qScopeGuard([this, verificaAntes, posAntes] {
            m_verificaDataBloqueio = verificaAntes;
            m_posGravacaoSuspensa = posAntes;
            cxGridCprDBTableView->setUpdatesEnabled(true);
        });
        gravaSegBaixaCpr(faixa ? s("BaixaFX_ini") : s("BaixaFX_Sel_ini"), tipodoc, numdoc, cliente, valor);
        tela->inicia(modo, chaves, m_multiplasMoedas);
    }
    // Written once the dialog returns, whatever the user did in it; it marks the end of the run,
    // not that something was paid.
    gravaSegBaixaCpr(faixa ? s("BaixaFX_FIM") : s("BaixaFX_Sel_FIM"), tipodoc, numdoc, cliente, valor);
    ProcuraNovamente(atual);
}

void TForm_cpr::BitBtn3Click()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    if (!ValidaStateCPR()) return;
    db::Database db = core::database();
    const int ident = Tcpr.value(s("Cpr_ident")).toInt();
    std::optional<BaixaParaEstorno> baixa;
    // Without a payment row the optional stays empty and the refusal rule below gets temBaixa
    // false, so the user is told why instead of the click doing nothing.
    if (Tbaixa.isActive() && !Tbaixa.isEmpty()) baixa = LeBaixaParaEstorno(db, Tbaixa.value(s("B_Ident")).toInt());
    // 1. The refusals, each telling why; nothing changes.
    EntradaEstornoBaixa e;
    e.temBaixa = baixa.has_value();
    e.tipolan = edtTipolan->text().trimmed();
    // The entry type is looked up only for a typed code; otherwise tipoLancamento stays empty for
    // the refusal rule to judge.
    if (!e.tipolan.isEmpty()) e.tipoLancamento = TipoDoLancamentoCPR(db, e.tipolan);
    e.tipoCpr = Tcpr.value(s("Tipo")).toString();
    const std::optional<QDateTime> data = core::TextoParaDataHora(edtData->text().trimmed());
    e.dataPreenchida = data && data->date().isValid();
    if (baixa) {
        e.baixaEhEstorno = baixa->estorno;
        e.baixaJaEstornada = baixa->jaEstornada;
    }
    if (const std::optional<QString> recusa = RecusaEstornoBaixaCPR(e)) {
        ui::information(*recusa);
        return;
    }
    if (!ui::confirm(s(PerguntaEstornoBaixa))) return;
    // 2 to 8. The reversal row and the record in one transaction.
    const QString tipodoc = Tcpr.value(s("Tipodoc")).toString();
    const QString numdoc = Tcpr.value(s("Numdoc")).toString();
    const QString cliente = Tcpr.value(s("Cliente")).toString();
    const Currency valor = Currency::fromVariant(Tcpr.value(s("Valor")));
    gravaSegBaixaCpr(s("Estorno_ini"), tipodoc, numdoc, cliente, valor);
    PedidoEstornoBaixa p;
    p.cprIdent = ident;
    p.lidos = LeCPR(db, ident);
    // baixa, e.tipoLancamento and data are dereferenced from here on with no further test. This
    // relies on RecusaEstornoBaixaCPR refusing when any of them is empty, so a change to that rule
    // must keep those refusals.
    p.bIdent = baixa->bIdent;
    p.tipolan = e.tipolan;
    p.tipoLancamento = *e.tipoLancamento;
    p.data = data->date();
    p.usuario = core::session().userCode;
    p.agora = core::DataServidor();
    const ResultadoEstorno r = EstornaBaixaCPR(db, p);
    if (r == ResultadoEstorno::AlteradoPorOutro) {
        ui::warning(s(MsgCPRAlteradaPorOutro));
        return;
    }
    if (r == ResultadoEstorno::BaixaInexistente) {
        ui::warning(s("Esta baixa não pertence à CPR selecionada!"));
        return;
    }
    // 9. The edits emptied, the record and its payments again.
    edtTipolan->clear();
    // The fields are emptied only after a successful reversal; after a refusal the typed entry
    // type and date remain for another try.
    edtData->clear();
    gravaSegBaixaCpr(s("Estorno_FIM"), tipodoc, numdoc, cliente, valor);
    ProcuraNovamente(ident);
    CarregaDetalhesCPR();
    AtualizaPaineisCPR();
}

void TForm_cpr::BitBtn2Click() { baixaEmLote(2); }

void TForm_cpr::BitBtn4Click() { baixaEmLote(3); }

void TForm_cpr::BtApagaBaixaClick()
{
    // 1 and 2. The statuses, the selection and its questions.
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    // Statuses 3 and 4 are the two that the message names, paid and partly paid; a selection with
    // any other status is turned away before a question is asked.
    if (!SelecaoComStatus({3, 4})) {
        ui::warning(s("Para apagar uma baixa, é necessário que todas as faturas selecionadas estejam com status "
                      "\"Baixado\" ou \"Baixado Parcialmente\"."));
        return;
    }
    if (!ValidaStateCPR()) return;
    const QList<int> chaves = chavesSelecionadasCpr();
    const bool varias = chaves.size() > 1;
    // With several records the consent is asked once here, in two steps that default to "No", and
    // recorded in the audit. A single record gets its questions in apagaBaixaDaChave, after its
    // payment has been checked.
    if (varias) {
        if (!ui::confirm(s("Deseja realmente apagar a BAIXA das CPRs selecionadas ?"), s("** ATENÇÃO - EXCLUSÃO **"),
                         ui::PromptKind::Warning, ui::Answer::No))
            return;
        if (!ui::confirm(s("Somente a última baixa de cada CPR que será excluida.\rDeseja continuar ?"), s("Exclusão"),
                         ui::PromptKind::Warning, ui::Answer::No))
            return;
        gravaSegBaixaCpr(s("ExclusaoSelecao"), s("MsgUsuario"), s("Sim"), s("Açao"));
    }
    const int atual = Tcpr.value(s("Cpr_ident")).toInt();
    const bool verificaAntes = m_verificaDataBloqueio;
    // apagaBaixaDaChave switches the lock-date check off and does not switch it back, so this
    // guard restores it after the whole loop, also when a deletion throws.
    const auto restaura = qScopeGuard([this, verificaAntes] { m_verificaDataBloqueio = verificaAntes; });
    // 3. Each key in selection order; a missing record stops the rest.
    for (int chave : chaves)
        if (!apagaBaixaDaChave(chave, varias)) break;
    // 8. The payments again, back on the record.
    ProcuraNovamente(atual);
    AtualizaPaineisCPR();
}

// Deletes one payment of the record. The result steers the caller's loop: true goes on to the next
// key, false stops. With keys 10, 11 and 12, a closed month on 11 skips it and 12 is still
// handled; if 11 is missing, 12 is left alone, and the deletion already done for 10 stands.
bool TForm_cpr::apagaBaixaDaChave(int chave, bool varias)
{
    db::Database db = core::database();
    const std::optional<CPRExclusaoBaixa> cpr = LeCPRExclusaoBaixa(db, chave);
    if (!cpr) {
        ui::error(s("A CPR do Ident %1 não localizada.\rEsta exclusão será ignorada").arg(chave));
        return false;
    }
    // The payment: the one selected in the payments grid (of the selected
    // record), or the last.
    if (!varias && Tcpr.value(s("Cpr_ident")).toInt() != chave) Tcpr.locate(s("Cpr_ident"), chave);
    std::optional<BaixaExclusao> baixa;
    if (!varias && Tbaixa.isActive() && !Tbaixa.isEmpty())
        baixa = LeBaixaExclusao(db, Tbaixa.value(s("B_Ident")).toInt());
    else if (varias)
        baixa = UltimaBaixaCPR(db, chave);
    // The refusal is tested before the audit row, which therefore names only payments that passed
    // it, by record key and payment key.
    if (baixa) {
        if (const std::optional<QString> recusa = RecusaEstornoBaixa(*cpr, *baixa)) {
            ui::warning(*recusa);
            return true;
        }
        gravaSegBaixaCpr(s("ExclusaoSelecao"), s("Ident_Baixa"), QString::number(chave), QString::number(baixa->bIdent));
    }
    // A payment with a blank entry type is treated like no payment at all: the user is told and
    // the loop goes on.
    if (!baixa || baixa->tipolan.trimmed().isEmpty()) {
        ui::warning(s("Não existe o lançamento de baixa"));
        return true;
    }
    if (!acessoBaixaCpr(cpr->tipo, cpr->tipolan, access::CprApagarBaixaReceber, access::CprApagarBaixaPagar))
        return true;
    // The closed month and, for one record, the questions.
    m_verificaDataBloqueio = false;
    if (!core::VerificaMesFechadoFin(baixa->dtBaixa)) return true;
    if (!varias) {
        // Only a single record gets here, so returning false on "No" just ends the click.
        if (!ui::confirm(s("Cancelar esta baixa?"))) return false;
        // A record with a linked boleto needs a second consent, because the boleto's payment is
        // cancelled too. That consent has its own audit row, written before the deletion.
        if (cpr->codigoBoleto > 0) {
            if (!ui::confirm(s("Atenção, existe um boleto vínculado nesta CPR, o pagamento do boleto será cancelado "
                               "!\rDeseja continuar ?"),
                             s("** ATENÇÃO **"), ui::PromptKind::Warning, ui::Answer::No))
                return false;
            gravaSegBaixaCpr(s("CancQuitacaoBoleto"), s("ID Boleto : %1").arg(cpr->codigoBoleto), cpr->numdoc,
                             cpr->cliente, cpr->valor);
        }
    }
    // 6 and 7. Only the record's own payment (or its transfer), with its
    // links and the recompute, in one transaction.
    gravaSegBaixaCpr(s("CancBaixa_ini"), cpr->tipodoc, cpr->numdoc, cpr->cliente, cpr->valor);
    // The ownership test follows the start row, so a payment of another record leaves
    // "CancBaixa_ini" without its end row and also stops the remaining keys.
    if (!BaixaPertenceCPR(*cpr, *baixa)) {
        ui::warning(s("Esta baixa não pertence à CPR selecionada!"));
        return false;
    }
    // The record and payment read at the top are passed on as they were, along with the
    // installation's choice of direct deletion. If this throws, the end row is not written and the
    // exception leaves the caller's loop.
    ApagaBaixaCPR(db, {*cpr, *baixa, DeletaBaixaDireto(db), m_multiplasMoedas, core::session().userCode,
                       core::systemClock().now()});
    gravaSegBaixaCpr(s("CancBaixa_FIM"), cpr->tipodoc, cpr->numdoc, cpr->cliente, cpr->valor);
    return true;
}

} // namespace lavrix::payables
