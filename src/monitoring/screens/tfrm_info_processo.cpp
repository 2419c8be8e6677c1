/*
 * Shows the monitoring history of one lawsuit instance: three labels and two grids, filled by
 * CarregaHistorico. abreDistribuicao is the entry by row code and resolves it to the key, folder
 * and level which that method needs.
 */
#include "monitoring/screens/tfrm_info_processo.h"

#include "core/session.h"
#include "monitoring/data/chavevigilostore.h"
#include "monitoring/data/historicovigilo.h"
#include "monitoring/screens/controlesvigilo.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

TFrm_Info_Processo::TFrm_Info_Processo(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TFrm_Info_Processo"));
    setWindowTitle(s(" Informação do Processo"));
    resize(720, 460);
    auto* l = new QVBoxLayout(this);
    // Each call appends a label to the layout, so the order of the calls below is the order on
    // screen.
    const auto rotulo = [this, l](const char* nome) {
        auto* r = new QLabel(this);
        r->setObjectName(QString::fromLatin1(nome));
        l->addWidget(r);
        return r;
    };
    lblChave = rotulo("lblChave");
    lblAtualizacao = rotulo("lblAtualizacao");
    lblAudiencia = rotulo("lblAudiencia");
    auto* abas = new QTabWidget(this);
    abas->setObjectName(s("PageControl1"));
    Grid_Andamentos = controles::grade(abas, "Grid_Andamentos", {s("Data"), s("Descrição"), s("Instância")});
    Grid_Pecas = controles::grade(abas, "Grid_Pecas", {s("Data"), s("Arquivo GED")});
    abas->addTab(Grid_Andamentos, s("Andamentos"));
    abas->addTab(Grid_Pecas, s("Peças"));
    l->addWidget(abas, 1);
}

// Can be called again for another lawsuit, as every label and both grids are rewritten. The
// history is looked up by folder and level; the key is only displayed.
void TFrm_Info_Processo::CarregaHistorico(const QString& chave, const QString& pasta, int nivel)
{
    const HistoricoVigilo h = LeHistoricoVigilo(core::database(), pasta, nivel);
    const QString formato = s("dd/MM/yyyy hh:mm:ss");
    lblChave->setText(s("Chave : ") + chave);
    // Without a valid date the label keeps its caption and shows nothing after it.
    lblAtualizacao->setText(s("Atualização : ") + (h.atualizacao.isValid() ? h.atualizacao.toString(formato) : QString()));
    lblAudiencia->setText(s("Provável audiência : ") + (h.audiencia.isValid() ? h.audiencia.toString(formato) : QString()));
    // The row count is set before the cells are written and also drops leftovers: going from 5
    // movements to 2 removes the last 3 rows, and an empty history leaves none.
    Grid_Andamentos->setRowCount(int(h.andamentos.size()));
    for (int i = 0; i < h.andamentos.size(); ++i) {
        const LinhaHistoricoVigilo& a = h.andamentos.at(i);
        controles::celula(Grid_Andamentos, i, 0, a.data.toString(s("dd/MM/yyyy")));
        controles::celula(Grid_Andamentos, i, 1, a.texto);
        controles::celula(Grid_Andamentos, i, 2, QString::number(a.instancia));
    }
    Grid_Pecas->setRowCount(int(h.pecas.size()));
    for (int i = 0; i < h.pecas.size(); ++i) {
        controles::celula(Grid_Pecas, i, 0, h.pecas.at(i).data.toString(s("dd/MM/yyyy")));
        controles::celula(Grid_Pecas, i, 1, h.pecas.at(i).texto);
    }
}

void TFrm_Info_Processo::abreDistribuicao(qlonglong dCodigo)
{
    // An unknown code yields a default context, so the window is still repainted and does not keep
    // the previous lawsuit's data.
    const ContextoChaveVigilo c = LeContextoChaveVigilo(core::database(), dCodigo).value_or(ContextoChaveVigilo{});
    CarregaHistorico(c.chave, c.pasta, c.nivel);
}

} // namespace lavrix::monitoring
