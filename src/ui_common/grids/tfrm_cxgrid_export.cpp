/*
 * Shows any caller's model in a grid that is built at run time, under a row of buttons to export,
 * expand, customise and get help. The constructor makes the buttons and an empty panel; Inicia
 * then puts the grid in it. Until Inicia has run there is no grid, and the export, expand and
 * customise buttons do nothing. Inicia sets the columns up from code first and lays the user's
 * stored layout over them afterwards, so the order of its steps matters.
 */
#include "ui_common/grids/tfrm_cxgrid_export.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::ui_common {

namespace {
const QString kSumMask = QStringLiteral("##,#####0.00");
}

TFrm_cxGrid_Export::TFrm_cxGrid_Export(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_cxGrid_Export"));
    setWindowTitle(QStringLiteral("Exportador"));
    resize(1000, 650);
    auto* top = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text, const QString& hint, void (TFrm_cxGrid_Export::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        ui::conecta(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
        top->addWidget(b);
    };
    button("Btn_Exportar", QStringLiteral("Exportar"), QString(), &TFrm_cxGrid_Export::Btn_ExportarClick);
    button("Btn_Expandir", QStringLiteral("Expandir Àrvore"), QString(), &TFrm_cxGrid_Export::Btn_ExpandirClick);
    button("SB_Customizar_Grid", QStringLiteral("..."), QStringLiteral("Customizar Grid"), &TFrm_cxGrid_Export::SB_Customizar_GridClick);
    button("SB_Ajuda_Pesquisa", QStringLiteral("?"), QStringLiteral("Ajuda"), &TFrm_cxGrid_Export::SB_Ajuda_PesquisaClick);
    top->addStretch();
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("p_grid"));
    auto* panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_panel, 1);
    AplicaRegrasTela(this);
}

void TFrm_cxGrid_Export::Inicia(const QString& name, QAbstractItemModel* source, const QString& sourceName,
                                const QStringList& keyFields, const QString& visibleFields)
{
    (void)keyFields; // records are told apart by their rows here
    // The label lives on the stack, so it goes away at whatever point Inicia ends, an exception
    // included.
    QLabel wait(QStringLiteral(" AGUARDE......."), this, Qt::SplashScreen);
    wait.show();
    // A further call replaces the grid of the call before. Deleting the widget also takes it out
    // of the panel's layout, and on the first call the pointer is null and nothing happens.
    delete m_grid;
    m_grid = new Grid(m_panel);
    // The name has to be set before the layout is restored below, as it tells one stored layout
    // from another: name "Vendas" with source "Itens" gives "gridExportRelVendasItens".
    m_grid->setObjectName(QStringLiteral("gridExportRel") + name + sourceName);
    m_panel->layout()->addWidget(m_grid);
    ConfiguraGrid(m_grid);
    m_grid->setGridFont(QFont(QStringLiteral("Tahoma"), 10));
    m_grid->setGroupBoxVisible(true);
    m_grid->setGroupFootersAlways(true);
    m_grid->setSourceModel(source);
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        m_grid->updateColumn(c, [](GridColumn& col) {
            // Caps wide columns: 480 becomes 300, while 120 stays 120.
            col.width = std::min(col.width, 300);
            col.typeSet = true;
            if (col.type == ValueType::Currency) {
                col.mask = kSumMask;
                col.footerSum = true;
            }
        });
    }
    m_grid->setFooterVisible(true);
    const QStringList wanted = visibleFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!wanted.isEmpty()) {
        for (int c = 0; c < m_grid->columnCount(); ++c) m_grid->setColumnVisible(c, false);
        // The position moves on only when a field is found, so unknown names leave no gap: with
        // "A;X;B" and no field X, A goes to 0 and B to 1.
        int position = 0;
        for (const QString& field : wanted) {
            for (int c = 0; c < m_grid->columnCount(); ++c) {
                if (m_grid->column(c).field.compare(field.trimmed(), Qt::CaseInsensitive) != 0) continue;
                m_grid->setColumnVisible(c, true);
                m_grid->moveColumn(c, position++);
                break;
            }
        }
    }
    // This comes before the restore, so that the design is the columns as set up here and not the
    // user's own layout.
    m_grid->rememberDesign();
    // Without a valid database the grid simply keeps the columns set up above.
    if (core::database().isValid()) RestauraLayoutGrid(this, m_grid);
    m_grid->refreshFooter();
}

void TFrm_cxGrid_Export::Btn_ExportarClick()
{
    if (!m_grid) return;
    try {
        ExportaCxGrid(m_grid);
    } catch (const std::exception&) {
        ui::information(QStringLiteral("Erro ao gerar o arquivo!"));
    }
}

void TFrm_cxGrid_Export::Btn_ExpandirClick()
{
    if (m_grid) m_grid->expandAll();
}

void TFrm_cxGrid_Export::SB_Customizar_GridClick()
{
    if (!m_grid) return;
    TFrm_Personalizar_Grid window(this);
    // The window works on this very grid, so its changes show here at once; this dialog is passed
    // as the form whose name goes into the layout key.
    window.CarregaCxGrid(m_grid, this);
    window.exec();
}

void TFrm_cxGrid_Export::SB_Ajuda_PesquisaClick()
{
    ui::information(QStringLiteral("Opções avançadas : \n1 - ajustes no tamanho\\posição das colunas\n2 - alteração da "
                                   "nomenclatura das colunas\n3 - criação de contadores e somadores\n4 - agrupamento por "
                                   "campos\n5 - filtros por colunas\n6 - adicionar e remover colunas\n\nObs : clique o botão "
                                   "direito do mouse em cima das colunas para visualizar mais opções."));
}

} // namespace lavrix::ui_common
