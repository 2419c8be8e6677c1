/*
 * Adds the cover, duplex and Excel export controls to the folder screen and runs what they ask
 * for. The constructor finds the record buttons' row, places its widgets there, adds its entries
 * to the result tree's menu and wires them all to handlers. Both Excel entries end in
 * ExportarExcel, which picks an export window over the loaded records or a direct export of the
 * tree. The direct export switches the mode of the dataset the screen itself uses, so it has to
 * switch it back and search again before it returns.
 */
#include "folders/screen/comandosrelatoriopastas.h"

#include "core/access/accesscodes.h"
#include "folders/screen/arvorepastas.h"
#include "folders/screen/capapasta.h"
#include "folders/screen/listagempastas.h"
#include "folders/screen/tform_pastas.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/layoutfluxo.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/grids/tfrm_cxgrid_export.h"
#include "platform/text/texthelpers.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

} // namespace

// Goes by column position, so a column that was moved keeps its shown place in the list. Hidden
// columns and columns without a field are left out: with A, an unbound column and a hidden B, the
// result is just A.
QStringList camposVisiveis(const ui_common::Grid& grid)
{
    QStringList campos;
    for (int c : grid.columnsInPositionOrder())
        if (grid.column(c).visible && !grid.column(c).field.isEmpty()) campos << grid.column(c).field;
    return campos;
}

ComandosRelatorioPastas::ComandosRelatorioPastas(TForm_Pastas& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    // Beside the record buttons, before the docking box.
    QWidget* painel = nullptr;
    // The row is reached through BtOk, whose parent holds the record buttons. Without that button
    // linha stays null and insere places nothing.
    if (auto* ok = tela.findChild<QPushButton*>(s("BtOk"))) painel = ok->parentWidget();
    QLayout* linha = painel ? painel->layout() : nullptr;
    // The box's index is looked up again at each call, so the widgets land before it in the order
    // of the calls: with the box at 5, btnCapa takes 5, the box moves to 6 and chkFrenteVerso
    // takes 6. A box layout without chkAjustarPainel gets the widget at its end.
    const auto insere = [&](QWidget* w) {
        if (!linha) return;
        QWidget* antes = painel->findChild<QCheckBox*>(s("chkAjustarPainel"));
        const int i = antes ? linha->indexOf(antes) : -1;
        if (auto* caixa = qobject_cast<QBoxLayout*>(linha); caixa && i >= 0) caixa->insertWidget(i, w);
        else if (auto* fluxo = dynamic_cast<ui_common::LayoutFluxo*>(linha)) fluxo->insertWidget(i, w);
        else linha->addWidget(w);
    };
    btnCapa = new QPushButton(s("C"), painel);
    btnCapa->setObjectName(s("btnCapa"));
    btnCapa->setToolTip(s("Capa"));
    btnCapa->setFixedWidth(28);
    chkFrenteVerso = new QCheckBox(s("frente e verso"), painel);
    chkFrenteVerso->setObjectName(s("chkFrenteVerso"));
    btnExportarExcel = new QPushButton(s("Exportar para Excel"), painel);
    btnExportarExcel->setObjectName(s("btnExportarExcel"));
    btnExportarExcel->setToolTip(s("Exportar para Excel"));
    insere(btnCapa);
    insere(chkFrenteVerso);
    insere(btnExportarExcel);
    // The cover and its duplex box show where the installation layouts say.

    // The result tree's menu: the standard grid commands and the export.
    ArvorePastas* arvore = tela.arvore();
    // An existing menu of this name is reused with its own items; the standard commands are added
    // only when the menu is created here. The two items after this block are appended in both
    // cases.
    pmArvorePastas = arvore->findChild<QMenu*>(s("pmArvorePastas"));
    if (!pmArvorePastas) {
        pmArvorePastas = new QMenu(arvore);
        pmArvorePastas->setObjectName(s("pmArvorePastas"));
        const auto item = [this, arvore](const char* nome, const char* legenda, void (*f)(ui_common::Grid*)) {
            QAction* a = pmArvorePastas->addAction(s(legenda));
            a->setObjectName(QString::fromLatin1(nome));
            // The tree and the function pointer are captured by value because the handler runs
            // after the constructor has returned.
            ui::conecta(a, &QAction::triggered, this, [arvore, f] { f(arvore); });
        };
        item("Copiar1", "Copiar", &ui_common::Copiar1Click);
        item("ExportarInformaes1", "Exportar Informações", &ui_common::ExportarInformaes1Click);
        item("Customizar1", "Customizar", &ui_common::Customizar1Click);
        pmArvorePastas->addSeparator();
        arvore->setPopupMenu(pmArvorePastas);
    }
    ExportarparaExcel1 = pmArvorePastas->addAction(s("Exportar para Excel"));
    ExportarparaExcel1->setObjectName(s("ExportarparaExcel1"));
    // The printout of the folders found, under the report right.
    ImprimirListagem1 = pmArvorePastas->addAction(s("Imprimir listagem de pastas"));
    ImprimirListagem1->setObjectName(s("ImprimirListagem1"));

    ui::conecta(btnCapa, &QPushButton::clicked, this, [this] { btnCapaClick(); });
    ui::conecta(btnExportarExcel, &QPushButton::clicked, this, [this] { ExportarExcel(); });
    ui::conecta(ExportarparaExcel1, &QAction::triggered, this, [this] { ExportarExcel(); });
    // The right is asked at each click, so the item stays in the menu and a refusal simply ends
    // the handler.
    ui::conecta(ImprimirListagem1, &QAction::triggered, this, [this] {
        if (!ui_common::acessoPermitido(core::access::PastaImprimir, true)) return;
        ImprimeListagemPastas(m_tela.pastas());
    });
}

void ComandosRelatorioPastas::btnCapaClick()
{
    ImprimeCapa(&m_tela, m_tela.pastaAtual(), chkFrenteVerso->isChecked());
}

void ComandosRelatorioPastas::ExportarExcel()
{
    // Any answer other than yes runs the simple export.
    if (ui::confirm(s("Você deseja exportar as informações em Excel no modo avançado?"))) exportaAvancado();
    else exportaSimples();
}

void ComandosRelatorioPastas::exportaAvancado()
{
    Tpastas& pastas = m_tela.pastas();
    // Without an open result there is nothing to export, and the command ends without a message.
    if (!pastas.isActive()) return;
    // The window goes before the model it shows.
    db::RecordSetModel modelo(&pastas);
    ui_common::TFrm_cxGrid_Export janela(&m_tela);
    // The visible fields go as one text, such as "A;B" for two columns A and B.
    janela.Inicia(s("Tpastas"), &modelo, QString(), {s("Codigo_comp")},
                  camposVisiveis(*m_tela.arvore()).join(QLatin1Char(';')));
    janela.exec();
}

void ComandosRelatorioPastas::exportaSimples()
{
    Tpastas& pastas = m_tela.pastas();
    // The normal search again, whatever became of the export.
    const auto restaura = [&] {
        // This also runs when the first search failed, before the wait message was shown. The mode
        // has to be off before the search, or the tree would be filled in export mode again.
        ui::FechaMensagem();
        pastas.setModoExportacao(false);
        m_tela.PesquisaPastas();
    };
    try {
        // The mode is set before the search because the search has to run under it; the tree is
        // exported only once it holds that result.
        pastas.setModoExportacao(true);
        m_tela.PesquisaPastas();
        ui::MostraMensagem(s("Aguarde, exportando os registros..."));
        ui_common::ExportaCxTreeList(m_tela.arvore());
    } catch (...) {
        restaura();
        throw;
    }
    // Kept outside the try, so that a failure of this search is not caught above and the restoring
    // run a second time.
    restaura();
}

} // namespace lavrix::folders
