/*
 * Wires the options of the invoicing screen so that checking one hides, disables or unchecks those
 * that cannot go with it. Each group applies its starting state where one is needed and then
 * connects the handlers that keep it up to date, because a toggle signal comes only on a change.
 * Many handlers change other boxes, which runs those boxes' handlers in turn, so blocking a signal
 * or setting a box before its visibility is part of the behaviour. The wiring reads the filter and
 * reprint panels at once, so they must exist before it runs.
 */
#include "expenses/screens/opcoesfaturadebtela.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/ajusteperfil.h"
#include "core/routines/texto.h"
#include "core/routines/unidades.h"
#include "expenses/screens/paginasfaturadebtela.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "expenses/screens/panels/painelcancelafaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// Unchecked without running its own handler.
void desmarcaSilenciosoDeb(QCheckBox* c)
{
    // Without the blocker, unchecking one grouping would run its handler in the middle of the
    // other's, and that handler would set visibility for a state that is just being left.
    const QSignalBlocker b(c);
    c->setChecked(false);
}

// The seven options "Agrupar por Pasta Relacionada" excludes.
QList<QCheckBox*> exclusivasPastaRelacionada(TForm_FaturaDeb& t)
{
    PainelFiltrosFaturaDeb& f = *t.filtros;
    return {f.cbAgrupaConta, f.cbAgrupaPasta, t.cbExibeNumero, t.cbIdentCliente, f.cbOrdemPasta, f.cbAgrupaTipo, f.cbAdvCreditar};
}

// "Agrupar por Pasta Relacionada" is open only while none of the seven is checked.
void ajustaPastaRelacionada(TForm_FaturaDeb& t)
{
    bool algum = false;
    for (QCheckBox* c : exclusivasPastaRelacionada(t)) algum = algum || c->isChecked();
    // Unchecked before it is disabled: if it was checked, its own handler runs, opens the seven
    // boxes again and closes the description options.
    if (algum) t.filtros->cbPastaRelacionada->setChecked(false);
    t.filtros->cbPastaRelacionada->setEnabled(!algum);
}

// Account and folder grouping exclude each other: checking one silently unchecks and hides the
// other. Each path ends in ajustaPastaRelacionada because the silent uncheck does not reach it
// through a signal.
void ligaAgrupamentosDeb(TForm_FaturaDeb& t)
{
    PainelFiltrosFaturaDeb* f = t.filtros;
    const QString perfil = core::datamGer().instalacao();
    f->cbQuebraConta->setVisible(f->cbAgrupaConta->isChecked());
    ui::conecta(f->cbAgrupaConta, &QCheckBox::toggled, &t, [&t, f, perfil](bool marcado) {
        // Under Yelvar, account grouping leaves the folder grouping and the account break
        // untouched; only the related-folder rule is applied.
        if (!core::PerfilAbrange(s("Yelvar"), perfil)) {
            if (marcado) desmarcaSilenciosoDeb(f->cbAgrupaPasta);
            f->cbAgrupaPasta->setVisible(!marcado);
            f->cbQuebraConta->setVisible(marcado);
            // The account break follows the grouping, so it starts checked each time the grouping
            // is turned on and may then be unchecked by the user.
            f->cbQuebraConta->setChecked(marcado);
        }
        ajustaPastaRelacionada(t);
    });
    ui::conecta(f->cbAgrupaPasta, &QCheckBox::toggled, &t, [&t, f](bool marcado) {
        if (marcado) desmarcaSilenciosoDeb(f->cbAgrupaConta);
        f->cbAgrupaConta->setVisible(!marcado);
        ajustaPastaRelacionada(t);
    });
    for (QCheckBox* c : {t.cbExibeNumero, t.cbIdentCliente, f->cbOrdemPasta, f->cbAgrupaTipo, f->cbAdvCreditar})
        ui::conecta(c, &QCheckBox::toggled, &t, [&t] { ajustaPastaRelacionada(t); });
    const auto descricoes = [f](bool ligadas) {
        for (QCheckBox* c : {f->cbOutraParte, f->cbDistribuicao, f->cbObjeto}) c->setEnabled(ligadas);
    };
    // The three description options belong to the related-folder invoice, so they start closed and
    // open only with its box.
    descricoes(false);
    ui::conecta(f->cbPastaRelacionada, &QCheckBox::toggled, &t, [&t, descricoes](bool marcado) {
        for (QCheckBox* c : exclusivasPastaRelacionada(t)) {
            // The related-folder box is open only while these are unchecked, so this normally
            // changes nothing; it guards against a box set by code. Disabling them then keeps the
            // exclusion while the related-folder box stays checked.
            if (marcado) c->setChecked(false);
            c->setEnabled(!marcado);
        }
        descricoes(marcado);
    });
}

void ligaFaturamentoDeb(TForm_FaturaDeb& t)
{
    PainelFiltrosFaturaDeb* f = t.filtros;
    const auto usarDatas = [f](bool marcado) {
        f->MaskEdit1->setEnabled(marcado);
        f->MaskEdit2->setEnabled(marcado);
    };
    // Applied once by hand, since the signal does not fire for the state the box already has.
    usarDatas(f->udata->isChecked());
    ui::conecta(f->udata, &QCheckBox::toggled, &t, usarDatas);

    const auto porGrupo = [f](bool marcado) {
        for (QWidget* w : std::initializer_list<QWidget*>{f->lblGrupoEconomico, f->dblGrupoEconomico, f->splGrupoEconomico,
                                                          f->lblGrupoTrabalho, f->edtGrupoTrabalho})
            w->setVisible(marcado);
    };
    porGrupo(f->chbAgrupaClientes->isChecked());
    ui::conecta(f->chbAgrupaClientes, &QCheckBox::toggled, &t, [&t, f, porGrupo](bool marcado) {
        porGrupo(marcado);
        // Where the other client is the screen's own field, its box is not part of this exclusion
        // and keeps its state and visibility.
        if (t.ajuste().outroClienteDireto) return;
        if (marcado) f->Ck_fatOutrocli->setChecked(false);
        f->Ck_fatOutrocli->setVisible(!marcado);
    });

    // "Faturar para outro cliente" and "Somente pagos a Adv." share one handler.
    const auto outroCliente = [&t, f] {
        // Reads the other-client box and not the sender. Toggling CkJapago therefore also clears
        // the client and account groupings, while what is shown still follows Ck_fatOutrocli.
        const bool outro = f->Ck_fatOutrocli->isChecked();
        if (!t.ajuste().outroClienteDireto) {
            f->lblOutroCliente->setVisible(outro);
            f->Edit7->setVisible(outro);
            // Clearing a filled field runs its textChanged handler, which closes the list, so a
            // list searched for the other client does not stay open.
            if (!outro) f->Edit7->clear();
        }
        f->chbAgrupaClientes->setChecked(false);
        f->cbAgrupaConta->setChecked(false);
        f->chbAgrupaClientes->setVisible(!outro);
        // Account grouping comes back only if folder grouping is off too, which keeps the rule
        // that checking one hides the other.
        f->cbAgrupaConta->setVisible(!outro && !f->cbAgrupaPasta->isChecked());
    };
    ui::conecta(f->Ck_fatOutrocli, &QCheckBox::toggled, &t, outroCliente);
    ui::conecta(f->CkJapago, &QCheckBox::toggled, &t, outroCliente);
    // The other client's field closes the list, but not where it is the screen's own field.
    ui::conecta(f->Edit7, &QLineEdit::textChanged, &t, [&t] {
        if (!t.ajuste().outroClienteDireto) t.FechaTabelas();
    });

    // The discount text only with a discount amount.
    const auto desconto = [&t] { t.Edit1->setEnabled(!t.Edit6->text().trimmed().isEmpty()); };
    // Run once now so that an empty discount amount starts with its text field closed; blanks
    // alone count as empty.
    desconto();
    ui::conecta(t.Edit6, &QLineEdit::textChanged, &t, desconto);
}

void ligaCamposDeb(TForm_FaturaDeb& t)
{
    PainelFiltrosFaturaDeb* f = t.filtros;
    // The pattern accepts zero digits, so an empty field stays valid. The field owns the validator
    // and deletes it with itself.
    f->eNumeroOS->setValidator(new QRegularExpressionValidator(QRegularExpression(s("\\d*")), f->eNumeroOS));
    ui::conecta(f->eNumeroOS, &QLineEdit::editingFinished, &t, [f] {
        const QString digitos = core::ApenasNumeros(f->eNumeroOS->text());
        if (digitos != f->eNumeroOS->text()) f->eNumeroOS->setText(digitos);
    });
    ui::conecta(f->splTipoDebite, &QToolButton::clicked, &t, [f] { f->DBLookupComboBox1->setCurrentIndex(0); });
    ui::conecta(f->splGrupoEconomico, &QToolButton::clicked, &t, [f] {
        // Clears the group without running the handlers tied to a change of selection.
        const QSignalBlocker b(f->dblGrupoEconomico);
        f->dblGrupoEconomico->setCurrentIndex(0);
    });
    ui::conecta(f->btSetorCusto, &QToolButton::clicked, &t,
                [f] { f->edtSetorCusto->setText(ui_common::Form_entrFin().IniciaSet(f->edtSetorCusto->text())); });
    ui::conecta(f->btContrato, &QToolButton::clicked, &t, [f] {
        // A picker closed without a choice gives no value, and the contract already typed stays.
        if (const auto c = ui_common::escolheContrato(f->cliente(), f->EdtContrato->text(), false)) f->EdtContrato->setText(*c);
    });
    // A new reprint number needs a new search before printing or cancelling.
    PainelCancelaFaturaDeb* c = t.cancela;
    ui::conecta(c->Edit2, &QLineEdit::textChanged, &t, [c] {
        for (QWidget* w : std::initializer_list<QWidget*>{c->SpeedButton12, c->SpeedButton13, c->BitBtn3}) w->setEnabled(false);
    });
    // Ignoring the clients empties the client and searches again (with a number typed).
    ui::conecta(c->Chq_IgnorarCliente, &QCheckBox::toggled, &t, [&t, c](bool marcado) {
        // The client goes first, so the search that follows starts from an empty client box.
        if (marcado) c->edtClienteCanc->clear();
        if (!c->Edit2->text().trimmed().isEmpty()) ProcuraFaturaEmitidaDeb(t);
    });
    // The reprint tab starts with the clients not ignored.
    ui::conecta(t.PageControl1, &QTabWidget::currentChanged, &t, [&t](int) {
        // If the box was checked, unchecking it runs the handler above, so a number already typed
        // is searched again on entering the tab.
        if (t.PageControl1->currentWidget() == t.cancela) t.cancela->Chq_IgnorarCliente->setChecked(false);
    });
}

void ligaGradeDeb(TForm_FaturaDeb& t)
{
    auto* popup = new QMenu(&t);
    popup->setObjectName(s("PopupMenuFaturaDeb"));
    QAction* exportar = popup->addAction(s("Exportar para Excel"));
    exportar->setObjectName(s("ExportarparaExcel1"));
    ui::conecta(exportar, &QAction::triggered, &t, [&t] {
        if (!t.debites().empty()) ui_common::ExportaCxGrid(t.DBGrid1);
    });
    QAction* customizar = popup->addAction(s("Customizar Grid"));
    customizar->setObjectName(s("CustomizarGrid1"));
    ui::conecta(customizar, &QAction::triggered, &t, [&t] {
        // Remembered and put back after the dialogue, so customising the columns cannot change
        // whether several rows may be selected.
        const bool multi = t.DBGrid1->multiSelect();
        ui_common::TFrm_Personalizar_Grid p(&t);
        p.CarregaCxGrid(t.DBGrid1, &t);
        t.DBGrid1->setMultiSelect(multi);
    });
    t.DBGrid1->setPopupMenu(popup);
}

} // namespace

// Meant for one call per screen: a second one would connect the handlers again and run each of
// them twice per change.
void LigaOpcoesFaturaDeb(TForm_FaturaDeb& t)
{
    ligaAgrupamentosDeb(t);
    ligaFaturamentoDeb(t);
    ligaCamposDeb(t);
    ligaGradeDeb(t);
    ui_common::enterAvancaCampo(&t);
}

} // namespace lavrix::expenses
