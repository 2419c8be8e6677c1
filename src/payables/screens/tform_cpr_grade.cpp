// The listing of the payables/receivables screen: the grid's painter (the
// kind column by colour, striped rows on request), the buttons of the slip
// and invoice cells, the focus and selection handling, the command buttons
// and pop-up menu, the layout keys, the totals below it, the commission
// tab's switch and the payables ready for a payment remittance.
#include "payables/screens/tform_cpr.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "payables/rules/gradecpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

const QString kSecaoGradeCpr = QStringLiteral("CPR");
const QString kChaveListradaCpr = QStringLiteral("GriZebrado");

} // namespace

// The grid's painter: the "Tp" cell blue for a receivable and red for a
// payable in white bold; the other cells striped by the shared painter while
// the striped rows are on, plain otherwise; the "..." buttons of the slip and
// invoice cells, which answer only while the grid's editing is on.
class PintorGradeCPR : public ui_common::GridCellPainter {
public:
    PintorGradeCPR(ui_common::Grid* grade, const bool* listrada, ui_common::CellButtons::Action acao)
        : GridCellPainter(grade), m_grade(grade), m_listrada(listrada),
          m_botoes(grade, {s("codigo_boleto"), s("NumNf")}, std::move(acao), true)
    {
    }

    bool edicao() const { return m_botoes.editing(); }

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override
    {
        const bool colunaTipo = i.column() < m_grade->columnCount() && m_grade->column(i.column()).field == QLatin1String("Tipo");
        const std::optional<CoresTipoCPR> cores = colunaTipo ? CoresColunaTipoCPR(i.data().toString()) : std::nullopt;
        if (cores) {
            QStyleOptionViewItem o = opcao;
            initStyleOption(&o, i);
            ui_common::PintaItem(p, o, cores->fundo, cores->texto, true);
        } else if (*m_listrada) {
            GridCellPainter::paint(p, opcao, i);
        } else {
            QStyledItemDelegate::paint(p, opcao, i);
        }
        m_botoes.paint(p, opcao, i);
    }

    bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& o, const QModelIndex& i) override
    {
        // A press is the grid's: no cell starts editing on a click.
        return m_botoes.editorEvent(e, o, i) || GridCellPainter::editorEvent(e, m, o, i);
    }

private:
    ui_common::Grid* m_grade;
    const bool* m_listrada;
    ui_common::CellButtons m_botoes;
};

QWidget* TForm_cpr::montaComandosGrade()
{
    auto* painel = new QWidget(this);
    painel->setObjectName(s("pnlGradeCpr"));
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* barra = new QHBoxLayout;
    SB_Customizar_Grid = new QPushButton(s("Customizar Grid"), painel);
    SB_Customizar_Grid->setObjectName(s("SB_Customizar_Grid"));
    SB_Exportar_Excel = new QPushButton(s("Exportar para Excel"), painel);
    SB_Exportar_Excel->setObjectName(s("SB_Exportar_Excel"));
    for (QPushButton* b : {SB_Customizar_Grid, SB_Exportar_Excel}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    barra->addStretch(1);
    v->addLayout(barra);
    v->addWidget(cxGridCprDBTableView, 1);

    PopupMenuGrid = new QMenu(this);
    PopupMenuGrid->setObjectName(s("PopupMenuGrid"));
    CustomizarGrid1 = PopupMenuGrid->addAction(s("Customizar Grid"));
    CustomizarGrid1->setObjectName(s("CustomizarGrid1"));
    ExportarparaExcel1 = PopupMenuGrid->addAction(s("Exportar para Excel"));
    ExportarparaExcel1->setObjectName(s("ExportarparaExcel1"));
    PopGridZebrado = PopupMenuGrid->addAction(s("Efeito listrado"));
    PopGridZebrado->setObjectName(s("PopGridZebrado"));
    cxGridCprDBTableView->setPopupMenu(PopupMenuGrid);

    ui::conecta(SB_Customizar_Grid, &QPushButton::clicked, this, [this] { SB_Customizar_GridClick(); });
    ui::conecta(CustomizarGrid1, &QAction::triggered, this, [this] { SB_Customizar_GridClick(); });
    ui::conecta(SB_Exportar_Excel, &QPushButton::clicked, this, [this] { SB_Exportar_ExcelClick(); });
    ui::conecta(ExportarparaExcel1, &QAction::triggered, this, [this] { SB_Exportar_ExcelClick(); });
    ui::conecta(PopGridZebrado, &QAction::triggered, this, [this] { PopGridZebradoClick(); });

    m_pintorGrade = new PintorGradeCPR(cxGridCprDBTableView, &m_gradeListrada, [this](const QString& campo) {
        if (botaoCelulaGrade) botaoCelulaGrade(campo);
        else ui_common::tellNotAvailable();
    });
    cxGridCprDBTableView->view()->setItemDelegate(m_pintorGrade);
    QItemSelectionModel* selecao = cxGridCprDBTableView->view()->selectionModel();
    ui::conecta(selecao, &QItemSelectionModel::currentChanged, this, [this] { cxGridCprDBTableViewFocusedRecordChanged(); });
    ui::conecta(selecao, &QItemSelectionModel::selectionChanged, this, [this] { cxGridCprDBTableViewSelectionChanged(); });
    return painel;
}

QWidget* TForm_cpr::montaTotaisCpr()
{
    auto* painel = new QWidget(this);
    painel->setObjectName(s("pnlTotaisCpr"));
    auto* h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    const auto total = [&](const char* nome, const char* rotulo) {
        h->addWidget(new QLabel(QString::fromUtf8(rotulo), painel));
        auto* l = new QLabel(painel);
        l->setObjectName(s(nome));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(l);
        return l;
    };
    lblContas = total("lblContas", "Contas :");
    lblAtual = total("lblAtual", "Atual :");
    lblLiber = total("lblLiber", "Liber:");
    h->addStretch(1);
    h->addWidget(new QLabel(s("Quantidade de CPRs"), painel));
    StatusBar1 = new QLabel(painel);
    StatusBar1->setObjectName(s("StatusBar1"));
    h->addWidget(StatusBar1);
    return painel;
}

void TForm_cpr::TotalizadorCPRs()
{
    // The totals read the rows loaded without moving the current one; a
    // listing left without one goes back to the last saved document.
    if (Tcpr.isActive() && !Tcpr.isEmpty() && (Tcpr.row() < 0 || Tcpr.row() >= Tcpr.recordCount()) && m_ultimoGravado)
        Tcpr.locate(s("Numdoc;Tipodoc;Cliente"),
                    {m_ultimoGravado->numdoc, m_ultimoGravado->tipodoc, m_ultimoGravado->cliente});
    const TotaisCPR t = TotalizaCPRs(Tcpr);
    const TextosTotaisCPR textos = TextosTotaisCPRs(t);
    lblContas->setText(textos.contas);
    lblAtual->setText(textos.atual);
    lblLiber->setText(textos.liberado);
    StatusBar1->setText(QString::number(t.contas));
    cxGridCprDBTableView->view()->viewport()->update();
}

void TForm_cpr::cxGridCprDBTableViewFocusedRecordChanged()
{
    if (pesquisa->Chq_Pesquisa_Rapida->isChecked()) return;
    StatusBar1->setText(QString::number(cxGridCprDBTableView->gridModel()->recordCount()));
}

void TForm_cpr::cxGridCprDBTableViewSelectionChanged()
{
    const bool com = Tcpr.isActive() && !Tcpr.isEmpty();
    marcaRecargaBaixas = com ? Tcpr.value(s("Cpr_ident")).toString().left(10).toInt() : 0;
    if (GradeCPRTem(core::datamGer().instalacao(), DiferencaGradeCPR::TotaisDaSelecao)) {
        const TextosTotaisCPR textos =
            TextosTotaisSelecaoCPR(TotalizaSelecaoCPR(Tcpr, ui_common::linhasSelecionadas(cxGridCprDBTableView)));
        lblContas->setText(textos.contas);
        lblAtual->setText(textos.atual);
        lblLiber->setText(textos.liberado);
    }
    // The record panel and the wrong-status label.
    AtualizaPaineisCPR();
}

bool TForm_cpr::edicaoGradeCpr() const { return m_pintorGrade && m_pintorGrade->edicao(); }

void TForm_cpr::SB_Customizar_GridClick() { ui_common::Customizar1Click(cxGridCprDBTableView); }

void TForm_cpr::SB_Exportar_ExcelClick() { ui_common::ExportaCxGrid(cxGridCprDBTableView); }

void TForm_cpr::PopGridZebradoClick()
{
    m_gradeListrada = !m_gradeListrada;
    core::GravaConfigLocal(kSecaoGradeCpr, kChaveListradaCpr, m_gradeListrada ? s("1") : s("0"));
    PopGridZebrado->setText(m_gradeListrada ? s("Retirar efeito listrado") : s("Efeito listrado"));
    cxGridCprDBTableView->view()->viewport()->update();
}

bool TForm_cpr::FormKeyDown(QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (m == Qt::ControlModifier && e->key() == Qt::Key_S) {
        if (ui::confirm(s("Deseja salvar a ordem das colunas do grid de prazos ?"), s("ATENÇÃO"), ui::PromptKind::Warning))
            ui_common::GravaLayoutGrid(this, cxGridCprDBTableView);
        return true;
    }
    if (m == Qt::ControlModifier && e->key() == Qt::Key_R) {
        if (ui::confirm(s("Deseja realmente restaurar as colunas por padrão ? \rSuas configurações serão apagadas !"),
                        s("ATENÇÃO"), ui::PromptKind::Warning)) {
            ui_common::LimpaLayoutGrid(this, cxGridCprDBTableView);
            ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !"));
        }
        return true;
    }
    if (m == Qt::AltModifier && e->key() == Qt::Key_G) {
        // "&Gravar" when it can take the focus; otherwise the key is dropped.
        if (BtGrava->isVisible() && BtGrava->isEnabled()) BtGrava->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return false;
}

void TForm_cpr::keyPressEvent(QKeyEvent* e)
{
    bool tratada = false;
    ui::executa(this, [&] { tratada = FormKeyDown(e) || AvancaComEnter(e); });
    if (tratada) e->accept();
    else QWidget::keyPressEvent(e);
}

void TForm_cpr::PageControl1Change()
{
    if (!listasComissoes) return;
    listasComissoes(registro->currentWidget() == tsComissoes && Tcpr.state() != db::DataSetState::Insert);
}

QList<int> TForm_cpr::ListaCPRsPagFor() const { return payables::ListaCPRsPagFor(Tcpr); }

} // namespace lavrix::payables
