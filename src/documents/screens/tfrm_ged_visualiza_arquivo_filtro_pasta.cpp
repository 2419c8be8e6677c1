/*
 * Asks which folders and file kinds the viewer should list and hands the choice back to it. The
 * constructor builds the window with the stored kinds ticked, and ListarRegistros must then run
 * before the dialog is shown, because it stores the owner's kind and code and fills or hides the
 * folder list. "Filtrar" checks the choice, stores the kinds and makes the viewer list again
 * before the dialog closes. "Sair" rejects the dialog and changes nothing.
 */
#include "documents/screens/tfrm_ged_visualiza_arquivo_filtro_pasta.h"

#include "core/session.h"
#include "documents/data/listagemvisualizador.h"
#include "documents/rules/visualizadorged.h"
#include "documents/screens/tfrm_ged_visualiza_arquivo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

// The viewer pointer is kept without ownership and used when "Filtrar" is pressed, so the viewer
// must outlive the dialog.
TFrm_GED_Visualiza_Arquivo_Filtro_Pasta::TFrm_GED_Visualiza_Arquivo_Filtro_Pasta(TFrm_GED_Visualiza_Arquivo* visualizador,
                                                                                 QWidget* parent)
    : QDialog(parent), m_visualizador(visualizador)
{
    setObjectName(QStringLiteral("TFrm_GED_Visualiza_Arquivo_Filtro_Pasta"));
    setWindowTitle(QStringLiteral("Filtrar"));
    auto* raiz = new QVBoxLayout(this);
    m_painelPastas = new QWidget(this);
    m_painelPastas->setObjectName(QStringLiteral("pnlPastas"));
    auto* lp = new QVBoxLayout(m_painelPastas);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* marcas = new QHBoxLayout;
    auto* marca = new QPushButton(QStringLiteral("Marcar todos"), m_painelPastas);
    marca->setObjectName(QStringLiteral("Sb_MarcaTodos"));
    auto* desmarca = new QPushButton(QStringLiteral("Desmarcar todos"), m_painelPastas);
    desmarca->setObjectName(QStringLiteral("Sb_DesmarcaTodos"));
    auto* inverte = new QPushButton(QStringLiteral("Inverter seleção"), m_painelPastas);
    inverte->setObjectName(QStringLiteral("SB_Inverter_Selecao"));
    marcas->addWidget(marca);
    marcas->addWidget(desmarca);
    marcas->addWidget(inverte);
    marcas->addStretch();
    lp->addLayout(marcas);
    gridPastas = new QTreeWidget(m_painelPastas);
    gridPastas->setObjectName(QStringLiteral("gridPastas"));
    gridPastas->setRootIsDecorated(false);
    gridPastas->setHeaderLabels({QStringLiteral("Pasta"), QStringLiteral("Descrição"), QStringLiteral("Outra Parte")});
    lp->addWidget(gridPastas);
    raiz->addWidget(m_painelPastas, 1);

    auto* tipos = new QHBoxLayout;
    // One index ties caption, object name, check box and t.exibe together: 3 is ".MSG", cbMSG,
    // m_caixas[3] and exibe[3]. Btn_FiltrarClick writes back by the same index, so a new order
    // here must also match the order of exibe.
    const char* const rotulos[] = {".PDF", ".DOC", ".DOCX", ".MSG", "Imagens"};
    const char* const nomes[] = {"cbPDF", "cbDOC", "cbDOCX", "cbMSG", "cbImagens"};
    const TiposVisualizadorGed t = LeTiposVisualizadorGed();
    for (int i = 0; i < 5; ++i) {
        m_caixas[i] = new QCheckBox(QString::fromLatin1(rotulos[i]), this);
        m_caixas[i]->setObjectName(QString::fromLatin1(nomes[i]));
        m_caixas[i]->setChecked(t.exibe[std::size_t(i)]);
        tipos->addWidget(m_caixas[i]);
    }
    tipos->addStretch();
    auto* filtrar = new QPushButton(QStringLiteral("Filtrar"), this);
    filtrar->setObjectName(QStringLiteral("Btn_Filtrar"));
    auto* sair = new QPushButton(QStringLiteral("Sair"), this);
    sair->setObjectName(QStringLiteral("Btn_Fechar"));
    tipos->addWidget(filtrar);
    tipos->addWidget(sair);
    raiz->addLayout(tipos);
    ui::conecta(marca, &QPushButton::clicked, this, [this] { Sb_MarcaTodosClick(); });
    ui::conecta(desmarca, &QPushButton::clicked, this, [this] { Sb_DesmarcaTodosClick(); });
    ui::conecta(inverte, &QPushButton::clicked, this, [this] { SB_Inverter_SelecaoClick(); });
    ui::conecta(filtrar, &QPushButton::clicked, this, [this] { Btn_FiltrarClick(); });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { reject(); });
    resize(650, 400);
}

void TFrm_GED_Visualiza_Arquivo_Filtro_Pasta::ListarRegistros(const QString& codigos, const QString& tabela)
{
    m_tabela = tabela;
    // value(0) gives an empty code when the list has no entry, instead of failing.
    m_codigo = CodigosVisualizadorGed(codigos, tabela == QLatin1String("Pastas")).value(0);
    gridPastas->clear();
    // Owners other than a folder have no linked folders to choose, so the panel goes and the
    // window shrinks to the row of kinds and buttons.
    if (tabela != QLatin1String("Pastas")) {
        m_painelPastas->hide();
        setFixedSize(650, 90);
        return;
    }
    for (const PastaFiltroVisualizador& p : PastasFiltroVisualizador(core::database(), m_codigo)) {
        // The grid is the item's parent, which adds the row and owns it. Column 0 carries both the
        // tick and the folder code that Btn_FiltrarClick reads back.
        auto* item = new QTreeWidgetItem(gridPastas, {p.codigo, p.descricao, p.outraParte});
        item->setCheckState(0, Qt::Checked);
    }
    gridPastas->header()->resizeSections(QHeaderView::ResizeToContents);
}

void TFrm_GED_Visualiza_Arquivo_Filtro_Pasta::Sb_MarcaTodosClick()
{
    for (int i = 0; i < gridPastas->topLevelItemCount(); ++i) gridPastas->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void TFrm_GED_Visualiza_Arquivo_Filtro_Pasta::Sb_DesmarcaTodosClick()
{
    for (int i = 0; i < gridPastas->topLevelItemCount(); ++i) gridPastas->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void TFrm_GED_Visualiza_Arquivo_Filtro_Pasta::SB_Inverter_SelecaoClick()
{
    for (int i = 0; i < gridPastas->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = gridPastas->topLevelItem(i);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// Both checks come before anything is stored, so an empty choice leaves the dialog open and the
// saved kinds and the viewer as they were.
void TFrm_GED_Visualiza_Arquivo_Filtro_Pasta::Btn_FiltrarClick()
{
    const bool pastas = m_tabela == QLatin1String("Pastas");
    QStringList codigos;
    if (pastas) {
        for (int i = 0; i < gridPastas->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = gridPastas->topLevelItem(i);
            // Codes become quoted literals with inner quotes doubled: A'1 turns into 'A''1'.
            if (item->checkState(0) == Qt::Checked)
                codigos << QLatin1Char('\'') + QString(item->text(0)).replace(QStringLiteral("'"), QStringLiteral("''")) + QLatin1Char('\'');
        }
        if (codigos.isEmpty()) {
            ui::warning(QStringLiteral("Nenhuma pasta selecionada !"));
            return;
        }
    }
    TiposVisualizadorGed t;
    for (std::size_t i = 0; i < 5; ++i) t.exibe[i] = m_caixas[i]->isChecked();
    if (!t.algum()) {
        ui::warning(QStringLiteral("Nenhum tipo de documento selecionado !"));
        return;
    }
    GravaTiposVisualizadorGed(t);
    // The kinds must reach the viewer before the listing, which uses them. For folders the codes
    // go joined, such as '10','12'; other owners pass the single stored code.
    m_visualizador->defineTipos(t);
    m_visualizador->Listar_Arquivos(pastas ? codigos.join(QLatin1Char(',')) : m_codigo, 0, m_tabela);
    accept();
}

} // namespace lavrix::documents
