#include "shell/parameters/panels/painelhistoricorateios.h"

#include "core/serviceregistry.h"
#include "core/services/rateioprojetos.h"
#include "core/session.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/parameters/data/sistemadados.h"
#include "shell/parameters/historicorateios.h"
#include "shell/parameters/panels/ligacoessistema.h"
#include "shell/parameters/rules/regrassistema.h"
#include "ui_common/seletores.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::shell {

PainelHistoricoRateios::PainelHistoricoRateios(QWidget* pagina, int posicao) : QObject(pagina), m_pagina(pagina)
{
    using ::lavrix::text::s;
    auto* v = static_cast<QVBoxLayout*>(pagina->layout());
    auto* g = new QGroupBox(s("Histórico de Rateios"), pagina);
    auto* l = new QHBoxLayout(g);
    lstHistorico = new QListWidget(g);
    lstHistorico->setObjectName(QStringLiteral("lstHistorico"));
    l->addWidget(lstHistorico, 1);
    auto* botoes = new QVBoxLayout;
    btnGravarHistorico = BotaoSistema(g, "btnGravarHistorico", "Gravar Histórico");
    btnExcluirHistorico = BotaoSistema(g, "btnExcluirHistorico", "Excluir Histórico");
    botoes->addWidget(btnGravarHistorico);
    botoes->addWidget(btnExcluirHistorico);
    botoes->addStretch();
    l->addLayout(botoes);
    v->insertWidget(posicao, g);
    auto* r = new QGroupBox(s("Recalcular Rateios de Projetos "), pagina);
    r->setObjectName(QStringLiteral("grpRecalcular"));
    auto* lr = new QHBoxLayout(r);
    auto* projetos = BotaoSistema(r, "btnProjetos", "Multi-seleção de projetos");
    auto* recalcular = BotaoSistema(r, "btnRecalcularRateios", "Recalcular Rateios");
    lr->addWidget(projetos);
    lr->addWidget(recalcular);
    lr->addStretch();
    v->insertWidget(posicao + 1, r);
    ui::conecta(btnGravarHistorico, &QPushButton::clicked, this, [this] { GravarHistoricoClick(); });
    ui::conecta(btnExcluirHistorico, &QPushButton::clicked, this, [this] { ExcluirHistoricoClick(); });
    ui::conecta(projetos, &QPushButton::clicked, this, [this] { ProjetosClick(); });
    ui::conecta(recalcular, &QPushButton::clicked, this, [this] { RecalcularRateiosClick(); });
}

void PainelHistoricoRateios::reabre()
{
    lstHistorico->clear();
    for (const QDateTime& d : DatasHistoricoRateios(core::database())) {
        auto* item = new QListWidgetItem(d.date().toString(QStringLiteral("dd/MM/yyyy")), lstHistorico);
        item->setData(Qt::UserRole, d);
    }
}

void PainelHistoricoRateios::habilita(bool usaHistorico)
{
    lstHistorico->setEnabled(usaHistorico);
    btnGravarHistorico->setEnabled(usaHistorico);
    btnExcluirHistorico->setEnabled(usaHistorico);
}

void PainelHistoricoRateios::GravarHistoricoClick()
{
    using ::lavrix::text::s;
    const QDateTime data(QDate::currentDate(), QTime(0, 0));
    const QString texto = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(data.date(), QLocale::ShortFormat);
    if (!ui::confirm(s("Confirma gravação do histórico de rateios na data ") + texto + QStringLiteral("?"))) return;
    if (ExisteHistoricoCPR(core::database(), data) &&
        !ui::confirm(s("Já existe histórico gravado na data ") + texto + QStringLiteral(".") + QStringLiteral("\r") +
                     s("Deseja realmente sobrepor o histórico gravado anteriormente?")))
        return;
    GravaHistoricoRateios(core::database(), data);
    reabre();
    ui::information(s("Histórico gravado com sucesso!"));
}

void PainelHistoricoRateios::ExcluirHistoricoClick()
{
    using ::lavrix::text::s;
    QListWidgetItem* item = lstHistorico->currentItem();
    if (!item || !item->isSelected()) {
        ui::prompts().ask(ui::PromptKind::Confirmation, ui::defaultCaption(ui::PromptKind::Confirmation),
                          s("Selecione uma data de histórico para excluir."), ui::Buttons::Ok, ui::Answer::Ok);
        return;
    }
    if (!ui::confirm(s("Confirma exclusão do histórico de rateios na data ") + item->text() + QStringLiteral("?"))) return;
    ExcluiHistoricoRateios(core::database(), item->data(Qt::UserRole).toDateTime());
    reabre();
    ui::information(s("Histórico excluído!"));
}

void PainelHistoricoRateios::ProjetosClick()
{
    ui_common::abreMultiSelecao(m_pagina->window(), QStringLiteral("Rirod_ProjetosCPR"), QStringLiteral("Id_Projeto"),
                                QStringLiteral("Descricao"), db::SqlCondition(), m_projetos);
}

void PainelHistoricoRateios::RecalcularRateiosClick()
{
    using ::lavrix::text::s;
    const QStringList selecionados = ProjetosRecalculo(m_projetos);
    if (selecionados.isEmpty()) {
        ui::error(s("Não foi selecionado um projeto para o recálculo de rateios."));
        return;
    }
    core::RateioProjetos& rateio = core::requireService<core::RateioProjetos>();
    for (int id : ProjetosRateio(core::database(), selecionados)) rateio.GeraRateioProjeto(id, 0);
    ui::information(s("Rateio Finalizado!"));
}

} // namespace lavrix::shell
