#include "monitoring/screens/painelsinteticovigilo.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "monitoring/data/eventosvigilo.h"
#include "monitoring/screens/controlesvigilo.h"
#include "monitoring/screens/gradevigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace {

QDate dataSinteticoVigilo(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return core::DataValida(t, false, true) ? QDate::fromString(t, s("dd/MM/yyyy")) : QDate();
}

} // namespace

PainelSinteticoVigilo::PainelSinteticoVigilo(QWidget* parent) : QWidget(parent)
{
    using namespace controles;
    setObjectName(s("TS_Sintetico"));
    auto* processo = new QGroupBox(s("Processo"), this);
    processo->setObjectName(s("RG_Processo"));
    processo->setToolTip(s("Monitorando: o processo é acompanhado pelo robô.\nSem monitoramento: o processo foi colocado em "
                           "monitoramento, mas depois retirado da regra e nunca sincronizado com o servidor de "
                           "monitoramento."));
    RG_Processo = new QButtonGroup(processo);
    auto* lp = new QHBoxLayout(processo);
    const char* nomes[] = {"RB_Em_Monitoramento", "RB_Sem_Monitoramento", "RB_Todos"};
    const char* legendas[] = {"Em monitoramento", "Sem monitoramento", "Todos"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(s(legendas[i]), processo);
        r->setObjectName(QString::fromLatin1(nomes[i]));
        RG_Processo->addButton(r, i);
        lp->addWidget(r);
    }
    RG_Processo->button(0)->setChecked(true);
    auto data = [this](const char* nome) {
        QLineEdit* e = edicao(this, nome, 10);
        e->setPlaceholderText(s("dd/mm/aaaa"));
        e->setProperty("tag", int(ui_common::TagData));
        return e;
    };
    Msk_Atualizacao_Ini = data("Msk_Atualizacao_Ini");
    Msk_Atualizacao_Fim = data("Msk_Atualizacao_Fim");
    Edt_Pasta_Sintetico = edicao(this, "Edt_Pasta_Sintetico", 50);
    Edt_Processo_Sintetico = edicao(this, "Edt_Processo_Sintetico", 60);
    Chq_Sem_Andamento = marca(this, "Chq_Sem_Andamento", "Listar processos sem andamento");
    Btn_Pesquisa_Consulta = botao(this, "Btn_Pesquisa_Consulta", "Consulta");

    cxGridSintetico = criaGradeVigilo(this, "cxGridSintetico",
                                      {{"Status", "Status"},
                                       {"Nr_Processo", "Nr_Processo"},
                                       {"Instancia", "Instância"},
                                       {"Qtde_andamentos_recebidos", "Qtde_andamentos_recebidos"}});
    cxGridSintetico->setMultiSelect(true);
    cxGridSintetico->setFooterVisible(true);
    cxGridSintetico->updateColumn(cxGridSintetico->columnByField(s("Nr_Processo")),
                                  [](ui_common::GridColumn& c) { c.footerCount = s("Qde. Processos"); });
    // The group rows count their events as "Qde. And. Recebidos"; the
    // whole list's figure is "Andamentos Recebidos", under the grid.
    cxGridSintetico->updateColumn(cxGridSintetico->columnByField(s("Qtde_andamentos_recebidos")), [](ui_common::GridColumn& c) {
        c.footerSum = false;
        c.groupSum = true;
        c.summary = [](const QVariantList& valores) {
            int soma = 0;
            for (const QVariant& v : valores) soma += v.toInt();
            return s("Qde. And. Recebidos: %1").arg(soma);
        };
    });

    auto* periodo = new QWidget(this);
    auto* lper = new QHBoxLayout(periodo);
    lper->setContentsMargins(0, 0, 0, 0);
    lper->addWidget(Msk_Atualizacao_Ini);
    lper->addWidget(Msk_Atualizacao_Fim);
    auto* form = new QFormLayout;
    form->addRow(s("Período Atualização"), periodo);
    form->addRow(s("Número da Pasta"), Edt_Pasta_Sintetico);
    form->addRow(s("Nº do Processo"), Edt_Processo_Sintetico);
    form->addRow(QString(), Chq_Sem_Andamento);
    auto* l = new QVBoxLayout(this);
    l->addWidget(processo);
    l->addLayout(form);
    l->addWidget(Btn_Pesquisa_Consulta, 0, Qt::AlignRight);
    l->addWidget(cxGridSintetico, 1);
    Lbl_Andamentos_Recebidos = new QLabel(this);
    Lbl_Andamentos_Recebidos->setObjectName(s("Lbl_Andamentos_Recebidos"));
    Lbl_Andamentos_Recebidos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(Lbl_Andamentos_Recebidos);
    atualizaRodape();
    ui_common::GridModel* modelo = cxGridSintetico->gridModel();
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] { atualizaRodape(); });
    connect(modelo, &QAbstractItemModel::rowsInserted, this, [this] { atualizaRodape(); });

    ui::conecta(Btn_Pesquisa_Consulta, &QPushButton::clicked, this, [this] { Btn_Pesquisa_ConsultaClick(); });
}

void PainelSinteticoVigilo::atualizaRodape()
{
    qint64 soma = 0;
    for (const QVariant& v : cxGridSintetico->gridModel()->columnValues(cxGridSintetico->columnByField(s("Qtde_andamentos_recebidos"))))
        soma += v.toLongLong();
    Lbl_Andamentos_Recebidos->setText(s("Andamentos Recebidos: %1").arg(soma));
}

void PainelSinteticoVigilo::Btn_Pesquisa_ConsultaClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::Capas))) return;
    FiltroSintetico f;
    f.processo = MonitoramentoSintetico(qMax(0, RG_Processo->checkedId()));
    f.atualizadoDe = dataSinteticoVigilo(Msk_Atualizacao_Ini);
    f.atualizadoAte = dataSinteticoVigilo(Msk_Atualizacao_Fim);
    f.pasta = Edt_Pasta_Sintetico->text();
    f.nrProcesso = Edt_Processo_Sintetico->text();
    f.semAndamento = Chq_Sem_Andamento->isChecked();
    ui::MostraMensagem(s("AGUARDE, BUSCANDO INFORMAÇÕES....."));
    QList<LinhaSintetica> linhas;
    try {
        linhas = ConsultaSinteticaVigilo(core::database(), f);
    } catch (...) {
        ui::FechaMensagem(s("Fechando...."));
        throw;
    }
    QList<QStringList> texto;
    for (const LinhaSintetica& x : linhas)
        texto << QStringList{x.status, x.nrProcesso, QString::number(x.instancia), QString::number(x.andamentos)};
    modeloGradeVigilo(cxGridSintetico)->carrega(texto);
    ui::FechaMensagem(s("Fechando...."));
}

} // namespace lavrix::monitoring
