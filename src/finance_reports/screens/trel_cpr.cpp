/*
 * Runs one filter dialog that serves several financial reports, with inicia choosing the kind. The
 * constructor builds the controls and applies what depends on the session and installation; inicia
 * then derives m_config from the kind, parameters and access rights, and aplicaConfiguracao turns
 * it into visible, enabled and preselected controls. On preview or print, filtroAtual copies the
 * controls into a FiltroFinanceiro, PreparaFiltro validates it, and the accepted copy in m_filtro
 * goes to the report object for that kind. Small reaction methods keep dependent controls
 * consistent. Saved filters are lists of control names and values, which restauraFiltro replays
 * over a cleared screen.
 */
#include "finance_reports/screens/trel_cpr.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/listasfiltro.h"
#include "finance_reports/reports/relatoriosfinanceiros.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "finance_reports/rules/preparafiltro.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

namespace {

// Converts a UTF-8 literal so accented letters survive; despite the name, it looks up no
// translation.
QString tr_(const char* t) { return QString::fromUtf8(t); }

// Ten characters, the width of dd/MM/yyyy with the digits left blank; the date edits are reset to
// this text.
const QString kDataVazia = QStringLiteral("  /  /    ");

// Returns the key stored with the selected item, not its caption. A null combo, no selection or an
// item without data gives an empty string, which callers using toInt() then read as 0.
QString chaveDoCombo(const QComboBox* c) { return c ? c->currentData().toString() : QString(); }

} // namespace

// monta must come first: the control pointers start as null and the lines after it dereference
// them. The kind is not known yet, so whatever depends on it waits for inicia.
TRel_CPR::TRel_CPR(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Rel_CPR"));
    setWindowTitle(tr_("Etiqueta Financeira"));
    setModal(true);
    monta();
    const core::Session& s = core::session();
    const QString perfil = core::datamGer().instalacao();
    // Creation: the lawsuit filter, the unit lock, the title and the
    // observation by installation.
    Label20->setVisible(perfil.startsWith(QLatin1String("Ulmo")));
    // Matches by prefix, so an installation named "Ulmo 2" would show the field too, while the
    // tests further down need the exact name.
    Edit4->setVisible(perfil.startsWith(QLatin1String("Ulmo")));
    DblUnidade->setEnabled(s.allUnits);
    splUnidade->setEnabled(s.allUnits);
    // Preselects the session's unit, whether or not the combo is locked. If the list does not hold
    // that unit, the selection stays as it was.
    if (!s.unit.isEmpty()) {
        const int i = DblUnidade->findData(s.unit);
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }
    const bool yelvar = perfil == QLatin1String("Yelvar");
    lbltitulo->setVisible(yelvar);
    edtTitulo->setVisible(yelvar);
    if (!yelvar) resize(width(), 650);
    lblObs->setVisible(perfil == QLatin1String("Velden"));
    edtObs->setVisible(perfil == QLatin1String("Velden"));
    ui_common::AplicaRegrasTela(this);
}

// Must run before the dialog is used, because m_config steers the validation, the currency warning
// and the default items. The cast does not check the number, so callers must pass a value of
// TipoRelatorioFin.
void TRel_CPR::inicia(int tipo)
{
    m_tipo = static_cast<TipoRelatorioFin>(tipo);
    ui_common::DesabilitaMinimizar(this);
    core::TDatam_Ger& dm = core::datamGer();
    AmbienteTelaCPR a;
    a.perfil = dm.instalacao();
    a.multiplasMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    a.mostraDesconto = dm.LeParametroLogico(QStringLiteral("MostraDesconto"));
    a.subStatusCPR = dm.LeParametroLogico(QStringLiteral("SubStatusCPR"));
    a.acessoD2 = ui_common::acessoPermitido(QString::fromLatin1(core::access::RelatorioFinanceiroTodos), false);
    a.acessoM2 = ui_common::acessoPermitido(QString::fromLatin1(core::access::RelatorioFinanceiroPagar), false);
    a.acessoR2 = ui_common::acessoPermitido(QString::fromLatin1(core::access::RelatorioFinanceiroReceber), false);
    m_config = configuraTelaCPR(m_tipo, a);
    aplicaConfiguracao();
    ui_common::ConfiguraComponentes(this);
}

// Applies m_config to the controls. The order matters: lists are filled before defaults are
// selected, and visibility is settled before the sub-status reaction and the caption pass read it.
void TRel_CPR::aplicaConfiguracao()
{
    const ConfiguracaoTelaCPR& c = m_config;
    setWindowTitle(c.titulo);
    // Emptied first so that a second inicia does not append the items again.
    dataUse->clear();
    dataUse->addItems(c.itensDataUse);
    // Starts on the second item when there is one: three items select index 1, a single item
    // selects index 0.
    dataUse->setCurrentIndex(c.itensDataUse.size() > 1 ? 1 : 0);
    OrdemBox->clear();
    OrdemBox->addItems(c.itensOrdem);
    p_conversao_moeda->setVisible(c.painelMoedas);
    chbValores->setVisible(c.conversaoReais);
    lblDataCotacao->setVisible(c.conversaoReais);
    edtDataCotacao->setVisible(c.conversaoReais);
    edtDataCotacao->setEnabled(chbValores->isChecked());
    Label77->setText(c.legendaEmpreendimento);
    rgTipoCotacao->setVisible(false);
    // Has to follow the filling of OrdemBox, since it selects that list's first item.
    restauraPadroes();
    tipobox->setEnabled(!c.tipoTravado);
    for (const QString& n : c.visiveis)
        if (auto* w = findChild<QWidget*>(n)) w->setVisible(true);
    // Runs after the visible list, so a name present in both ends up hidden. Names that match no
    // widget are skipped in both loops.
    for (const QString& n : c.ocultos)
        if (auto* w = findChild<QWidget*>(n)) w->setVisible(false);
    // value() returns null for an unknown name, so "Checkirrf" must be registered in m_checks
    // before this runs.
    m_checks.value(QStringLiteral("Checkirrf"))->setChecked(c.checkirrfMarcado);
    StatusBox->setEnabled(c.statusHabilitado);
    excludoc->setEnabled(c.statusHabilitado);
    (c.retrato ? rdbRetrato : rdbPaisagem)->setChecked(true);
    pnlFiltro->setVisible(c.painelFiltros);
    Lbl_SubStatus->setVisible(c.mostraSubStatus);
    DBLookupSubStatus->setVisible(c.mostraSubStatus);
    SB_LimparSubStatus->setVisible(c.mostraSubStatus);
    // Called after the sub-status visibility is set, because it returns at once when that combo is
    // hidden.
    reacaoStatus();
    // A caption follows its control.
    for (QLabel* r : findChildren<QLabel*>())
        if (QWidget* b = r->buddy()) r->setVisible(!b->isHidden());
}

// The show-time items of the combo boxes and groups.
void TRel_CPR::restauraPadroes()
{
    // The status and type defaults differ by report kind and come from m_config; the other items
    // are the same for every kind.
    StatusBox->setCurrentIndex(m_config.statusInicial);
    Custobox->setCurrentIndex(0);
    tipobox->setCurrentIndex(m_config.tipoInicial);
    OrdemBox->setCurrentIndex(0);
    Cb_Filtro_Cliente->setCurrentIndex(0);
    localgroup->setCurrentIndex(2);
    nacionalgroup->setCurrentIndex(2);
    rgTipoCotacao->setCurrentIndex(0);
}

// Takes a snapshot without validating or changing anything. Lookups contribute their stored key,
// plain combos their index, and most edits their trimmed text. A new control affects the reports
// only once it is copied here.
FiltroFinanceiro TRel_CPR::filtroAtual() const
{
    FiltroFinanceiro f;
    f.tipoRelatorio = m_tipo;
    f.DataI = DataI->text();
    f.DataF = DataF->text();
    f.FiltroTipoDoc = EditDoc->currentText().trimmed();
    f.FiltroExcluiDoc = excludoc->currentText().trimmed();
    f.FiltroGrupoCli = chaveDoCombo(DBLookupComboBox1);
    // The caption is copied only with a real key, so the text of an entry without a key never
    // reaches the filter as if it were a chosen group.
    if (!f.FiltroGrupoCli.isEmpty()) f.textoGrupoCli = DBLookupComboBox1->currentText().trimmed();
    f.FiltroGrupoFin = chaveDoCombo(DBLookupComboBox6).toInt();
    f.FiltroEmpreendimento = chaveDoCombo(dblEmpPesq).toInt();
    f.dataUse = dataUse->currentIndex();
    f.tipobox = tipobox->currentIndex();
    f.Custobox = Custobox->currentIndex();
    f.StatusBox = StatusBox->currentIndex();
    f.DBLookupSubStatus = DBLookupSubStatus->isVisible() ? chaveDoCombo(DBLookupSubStatus).toInt() : 0;
    f.OrdemBox = OrdemBox->currentIndex();
    f.Cb_Filtro_Cliente = Cb_Filtro_Cliente->currentIndex();
    // Every name passed here must exist in m_edits; an unknown one yields a null pointer that is
    // dereferenced at once. The check box lambda below has the same precondition.
    auto e = [this](const char* n) { return m_edits.value(QString::fromLatin1(n))->text().trimmed(); };
    f.Editcli = e("Editcli");
    f.Edit3 = e("Edit3");
    f.Edit11 = e("Edit11");
    f.EditEst = e("EditEst");
    f.EditLan = e("EditLan");
    f.Edit2 = e("Edit2");
    f.EditCusto = e("EditCusto");
    f.EditBan = e("EditBan");
    f.Edit1 = e("Edit1");
    f.DblUnidade = chaveDoCombo(DblUnidade);
    // A key made only of blanks also counts as no unit, so its caption is left out.
    if (!f.DblUnidade.trimmed().isEmpty()) f.textoUnidade = DblUnidade->currentText().trimmed();
    f.localgroup = localgroup->currentIndex();
    f.nacionalgroup = nacionalgroup->currentIndex();
    // A hidden field counts as empty, so text left in it cannot narrow the report unseen.
    // isVisibleTo(this) asks whether the field would show within the dialog, and so works even
    // before the dialog is on screen.
    f.Edit4 = Edit4->isVisibleTo(this) ? Edit4->text().trimmed() : QString();
    f.edtObs = edtObs->isVisibleTo(this) ? edtObs->text().trimmed() : QString();
    f.detalhes = detalhes->currentIndex();
    f.Subgroup = Subgroup->currentIndex();
    auto c = [this](const char* n) { return m_checks.value(QString::fromLatin1(n))->isChecked(); };
    f.Checkirrf = c("Checkirrf");
    f.cbRateio = c("cbRateio");
    f.cbConsolidado = c("cbConsolidado");
    f.cbDescricaoSetor = c("cbDescricaoSetor");
    f.cbBaixaParcial = c("cbBaixaParcial");
    f.cbNaoMostraDesconto = c("cbNaoMostraDesconto");
    f.cbMostraDesconto = c("cbMostraDesconto");
    f.chkBoxFrenteVerso = c("chkBoxFrenteVerso");
    f.cbExcel = c("cbExcel");
    f.chbValores = chbValores->isChecked();
    f.edtDataCotacao = edtDataCotacao->text();
    f.DBLookMoeda = chaveDoCombo(DBLookMoeda);
    // The symbol is the part of the caption before the first semicolon: "US$;Dollar" gives "US$".
    f.DBLookMoedaSimbolo = DBLookMoeda->currentText().section(QLatin1Char(';'), 0, 0).trimmed();
    f.DBLookMoedaFiltro = DBLookMoedaFiltro->currentText().section(QLatin1Char(';'), 0, 0).trimmed();
    f.rgTipoCotacao = rgTipoCotacao->currentIndex();
    f.edtTitulo = edtTitulo->text();
    f.rdbRetrato = rdbRetrato->isChecked();
    f.impressora = m_impressora;
    // These three lists live in members, not in controls, so they are copied from there.
    f.ListaTipoLan = m_listaTipoLan;
    f.ListaClientes = m_listaClientes;
    f.ListaFornecedores = m_listaFornecedores;
    const core::Session& s = core::session();
    // User and unit rights are read from the session at each call, not kept from when the dialog
    // was created.
    f.usuario = s.userCode;
    f.unidadeUsuario = s.unit;
    f.todasUnidades = s.allUnits;
    return f;
}

// Validates a local copy and replaces m_filtro only on success, so after a refusal filtro() still
// returns the last accepted state. The user has already seen the message when this returns false.
bool TRel_CPR::preparaEstado()
{
    FiltroFinanceiro f = filtroAtual();
    const ResultadoPreparaFiltro r = PreparaFiltro(f, m_config.recusaDataInvalida);
    if (!r.ok) {
        ui::warning(r.mensagem);
        return false;
    }
    m_filtro = f;
    return true;
}

void TRel_CPR::BitBtn4Click()
{
    // Only a warning: the preview goes on after it. It appears when the currency panel is in use
    // and neither currency combo has a key.
    if (m_config.painelMoedas && DBLookMoeda->currentData().toString().isEmpty() &&
        DBLookMoedaFiltro->currentData().toString().isEmpty())
        ui::warning(tr_("Atenção, você não selecionou nenhuma moeda de conversão, o relatório vai ser emitido com todas as "
                        "moedas.\rO totalizador do relatório não será gerado correto."));
    if (m_tipo == TipoRelatorioFin::Gerador &&
        (DataI->text().trimmed().remove(QLatin1Char('/')).isEmpty() || DataF->text().trimmed().remove(QLatin1Char('/')).isEmpty())) {
        ui::information(tr_("Favor informar o intervalo de datas."));
        return;
    }
    if (!preparaEstado()) return;
    RelatorioFinanceiro* r = relatorioFinanceiro(m_tipo);
    // A kind with no report object behind it ends in a message instead of a null call.
    if (!r) {
        ui_common::tellNotAvailable();
        return;
    }
    r->preview(this, m_filtro);
}

// Validation comes first, so m_filtro is updated even for the kinds that then return without
// printing.
void TRel_CPR::BitBtn1Click()
{
    if (!preparaEstado()) return;
    if (m_tipo != TipoRelatorioFin::ContasPagarReceber && m_tipo != TipoRelatorioFin::Baixas) return;
    RelatorioFinanceiro* r = relatorioFinanceiro(m_tipo);
    if (!r) {
        ui_common::tellNotAvailable();
        return;
    }
    r->imprime(this, m_filtro);
}

// Only the printer name outlives this call; the QPrinter is local, so other choices made in the
// dialog are dropped. Cancelling keeps the earlier name. filtroAtual hands the name to the report.
void TRel_CPR::configuraImpressora()
{
    QPrinter printer;
    if (!m_impressora.isEmpty()) printer.setPrinterName(m_impressora);
    QPrintDialog d(&printer, this);
    if (d.exec() == QDialog::Accepted) m_impressora = printer.printerName();
}

// Opens the code picker starting from the text of origem and writes the result to destino, which
// may be a different edit.
void TRel_CPR::escolhe(const QString& operacao, QLineEdit* origem, QLineEdit* destino, const QString& argumento)
{
    ui_common::PedidoSeletor p;
    p.operacao = operacao;
    p.atual = origem->text();
    p.argumento = argumento;
    if (operacao == QLatin1String("IniciaBan")) {
        // A restricted user is offered the unit's accounts only.
        const core::Session& s = core::session();
        if (core::datamGer().LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")) && !s.allUnits && !s.unit.isEmpty())
            p.texto = s.unit;
    }
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    // No result means destino keeps its text; an empty string that is returned does overwrite it.
    if (!r) return;
    destino->setText(*r);
    if (destino->objectName() != QLatin1String("Edit11")) destino->setFocus();
}

// lista is a reference to the caller's own list and is passed on without a copy, so whatever the
// dialog writes to it stays with the caller.
void TRel_CPR::multiSelecao(const QString& tabela, const QString& exibido, bool chaveNaLinha, QStringList& lista)
{
    ui_common::ApresentacaoMultiSelecao a;
    a.chaveNaLinha = chaveNaLinha;
    ui_common::abreMultiSelecao(this, tabela, QStringLiteral("codigo"), exibido, {}, lista, a);
}

// Ticking clears and locks the two options. Unticking only unlocks them; the earlier ticks are not
// brought back.
void TRel_CPR::reacaoConsolidado(bool marcado)
{
    for (const char* n : {"cbDescricaoSetor", "cbBaixaParcial"}) {
        QCheckBox* c = m_checks.value(QString::fromLatin1(n));
        if (marcado) c->setChecked(false);
        c->setEnabled(!marcado);
    }
}

void TRel_CPR::reacaoMostraDesconto(bool marcado)
{
    // cbConsolidado stands before cbDescricaoSetor and cbBaixaParcial for a reason: should
    // unticking it run reacaoConsolidado(false), which enables those two, the later turns of this
    // loop still disable them.
    for (const char* n : {"Checkirrf", "cbRateio", "cbConsolidado", "cbDescricaoSetor", "cbBaixaParcial", "cbNaoMostraDesconto",
                          "cbExcel"}) {
        QCheckBox* c = m_checks.value(QString::fromLatin1(n));
        if (marcado) c->setChecked(false);
        c->setEnabled(!marcado);
    }
    // One way only: unticking the option does not bring portrait back.
    if (marcado) rdbPaisagem->setChecked(true);
}

void TRel_CPR::reacaoStatus()
{
    if (!DBLookupSubStatus->isVisibleTo(this)) return;
    // The sub-status applies only to status index 6. With index 3, for example, it is disabled and
    // returns to its first entry.
    const bool naoAprovado = StatusBox->currentIndex() == 6;
    Lbl_SubStatus->setEnabled(naoAprovado);
    DBLookupSubStatus->setEnabled(naoAprovado);
    // filtroAtual reads the sub-status even while it is disabled, so an old choice must not be
    // left selected.
    if (!naoAprovado) DBLookupSubStatus->setCurrentIndex(0);
}

void TRel_CPR::reacaoValores(bool marcado)
{
    edtDataCotacao->setEnabled(marcado);
    // Replaces any date typed before, with today's date when ticked and with the blank date when
    // unticked.
    edtDataCotacao->setText(marcado ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) : kDataVazia);
}

void TRel_CPR::reacaoMoeda()
{
    const QString simbolo = DBLookMoeda->currentText().section(QLatin1Char(';'), 0, 0).trimmed();
    QCheckBox* irrf = m_checks.value(QStringLiteral("Checkirrf"));
    // An empty symbol counts as local currency. "US$" unticks and locks Checkirrf, while "R$" or
    // no currency unlocks it without ticking it.
    const bool estrangeira = !simbolo.isEmpty() && simbolo != QLatin1String("R$");
    if (estrangeira) irrf->setChecked(false);
    irrf->setEnabled(!estrangeira);
}

// Each tipo string selects the branch restauraFiltro takes for the row, so both methods must agree
// on them. Empty edits and lookups without a key are left out, which works because restoring
// clears the screen first.
QList<ControleFiltroSalvo> TRel_CPR::controlesSalvaveis() const
{
    QList<ControleFiltroSalvo> r;
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
        if (!it.value()->text().isEmpty()) r << ControleFiltroSalvo{QStringLiteral("TEdit"), it.key(), it.value()->text(), 0};
    if (!edtObs->text().isEmpty()) r << ControleFiltroSalvo{QStringLiteral("TEdit"), edtObs->objectName(), edtObs->text(), 0};
    if (!Edit4->text().isEmpty()) r << ControleFiltroSalvo{QStringLiteral("TEdit"), Edit4->objectName(), Edit4->text(), 0};
    for (QLineEdit* m : {DataI, DataF, edtDataCotacao})
        r << ControleFiltroSalvo{QStringLiteral("TMaskEdit"), m->objectName(), m->text(), 0};
    // Lookups are stored by key, not by position, so the choice survives a change in the order of
    // the list.
    for (auto it = m_lookups.cbegin(); it != m_lookups.cend(); ++it)
        if (!chaveDoCombo(it.value()).isEmpty())
            r << ControleFiltroSalvo{QStringLiteral("TDBLookupComboBox"), it.key(), chaveDoCombo(it.value()), 0};
    for (QComboBox* c : {tipobox, Custobox, StatusBox, OrdemBox, Cb_Filtro_Cliente})
        r << ControleFiltroSalvo{QStringLiteral("TComboBox"), c->objectName(), {}, c->currentIndex()};
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it) {
        // With no row stored for these three, they come back unticked after a restore.
        if (it.key() == QLatin1String("Checkirrf") || it.key() == QLatin1String("cbNaoMostraDesconto") ||
            it.key() == QLatin1String("cbExcel"))
            continue;
        r << ControleFiltroSalvo{QStringLiteral("TCheckBox"), it.key(), {}, it.value()->isChecked() ? 1 : 0};
    }
    r << ControleFiltroSalvo{QStringLiteral("TCheckBox"), chbValores->objectName(), {}, chbValores->isChecked() ? 1 : 0};
    // These are combo boxes here, though stored as "TRadioGroup"; restauraFiltro handles both
    // tipos in the same branch by index.
    for (QComboBox* g : {dataUse, localgroup, nacionalgroup, rgTipoCotacao})
        r << ControleFiltroSalvo{QStringLiteral("TRadioGroup"), g->objectName(), {}, g->currentIndex()};
    return r;
}

void TRel_CPR::btnLimpaFiltroClick()
{
    for (QLineEdit* e : m_edits) e->clear();
    Edit4->clear();
    edtObs->clear();
    for (QComboBox* l : m_lookups) l->setCurrentIndex(0);
    for (QCheckBox* c : m_checks) c->setChecked(false);
    chbValores->setChecked(false);
    // The combo boxes and groups go back to their show-time items (an empty
    // status would list nothing; "Matriz"/"Locais" would narrow the report).
    dataUse->setCurrentIndex(0);
    detalhes->setCurrentIndex(0);
    Subgroup->setCurrentIndex(0);
    // Comes after the plain resets because some defaults are not index 0: localgroup and
    // nacionalgroup go back to index 2, status and type to the values in m_config.
    restauraPadroes();
    DataI->setText(kDataVazia);
    DataF->setText(kDataVazia);
    lblPesquisa->clear();
    // Matches the member's initial value, so no saved filter counts as loaded.
    m_idFiltro = -1;
    // Called directly so that the enabled state of Checkirrf fits the currency selected now, even
    // if no change signal was sent.
    reacaoMoeda();
}

void TRel_CPR::restauraFiltro(const QString& nome, const QList<ControleFiltroSalvo>& controles)
{
    // Gives controls without a row their defaults instead of values from the previous filter. It
    // also resets m_idFiltro and the label, so the name is set afterwards, and a caller that
    // records the filter's number must do so after this method returns.
    btnLimpaFiltroClick();
    if (!nome.isEmpty()) lblPesquisa->setText(QStringLiteral("Filtro utilizado: ") + nome);
    for (const ControleFiltroSalvo& c : controles) {
        // Rows apply in list order, and setting one control may trigger a reaction that changes
        // another, so a later row can find its control already disabled.
        if (c.tipo == QLatin1String("TEdit") || c.tipo == QLatin1String("TMaskEdit")) {
            if (auto* e = findChild<QLineEdit*>(c.nome)) e->setText(c.texto);
        } else if (c.tipo == QLatin1String("TDBLookupComboBox")) {
            // A key the list does not hold is not used.
            if (QComboBox* l = m_lookups.value(c.nome)) {
                const int i = l->findData(c.texto);
                if (i >= 0) l->setCurrentIndex(i);
            }
        } else if (c.tipo == QLatin1String("TComboBox") || c.tipo == QLatin1String("TRadioGroup")) {
            // A saved index that no longer fits is dropped: index 7 is ignored in a combo of five
            // items. Disabled combos are skipped, so a type locked for this report kind stays as
            // configured, and lookups are excluded because they go by key.
            QComboBox* b = findChild<QComboBox*>(c.nome);
            if (b && !m_lookups.contains(c.nome) && c.indice >= 0 && c.indice < b->count() && b->isEnabled())
                b->setCurrentIndex(c.indice);
        } else if (c.tipo == QLatin1String("TCheckBox")) {
            // Only the value 1 means ticked. A disabled check box keeps its state, so a row cannot
            // override a lock set by the configuration or a reaction.
            if (auto* k = findChild<QCheckBox*>(c.nome); k && k->isEnabled()) k->setChecked(c.indice == 1);
        }
    }
}

} // namespace lavrix::finance_reports
