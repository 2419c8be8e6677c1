#include "registries/screens/painelcustosadvogado.h"

#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "registries/screens/botoeslistafilha.h"
#include "registries/screens/formularioadvogado.h"
#include "ui_common/grids/grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QHBoxLayout>

namespace lavrix::registries {

using ::lavrix::text::s;
using namespace formulario;

PainelCustosAdvogado::PainelCustosAdvogado(db::RecordSet* advogado, db::RecordSet* custo, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tsCustos"));
    auto* l = new QGridLayout(this);
    auto* data = edit(this, "edtDataCusto", 547);
    db::bindEdit(data, custo, QStringLiteral("data"));
    rotulo(l, this, QStringLiteral("Data"), data, 0, 0);
    auto* fixo = edit(this, "edtCustoFixo", 545);
    db::bindEdit(fixo, custo, QStringLiteral("custo_fixo"));
    lblCustoFixo = new QLabel(QStringLiteral("Custo fixo:"), this);
    lblCustoFixo->setObjectName(QStringLiteral("lblCustoFixo"));
    l->addWidget(lblCustoFixo, 1, 0);
    l->addWidget(fixo, 1, 1);
    auto* indireto = edit(this, "edtCustoIndireto", 545);
    db::bindEdit(indireto, custo, QStringLiteral("custo_indireto"));
    rotulo(l, this, QStringLiteral("Custo indireto:"), indireto, 2, 0);
    botoes = new BotoesListaFilha(QStringLiteral("Custo"), this);
    l->addWidget(botoes, 3, 0, 1, 4);
    l->addWidget(GradeListaFilha(this, "gridCustos", custo,
                                 {QStringLiteral("data"), QStringLiteral("custo_fixo"), QStringLiteral("custo_indireto")},
                                 {QStringLiteral("Data"), QStringLiteral("Custo fixo"), QStringLiteral("Custo indireto")}),
                 4, 0, 1, 4);

    // The lawyer's own allocation to a client.
    auto* lblCliente = new QLabel(s("Alocação no cliente:"), this);
    lblCliente->setProperty("semCustoReceita", true);
    edtCustoCliente = edit(this, "edtCustoCliente");
    edtCustoCliente->setProperty("semCustoReceita", true);
    db::bindEdit(edtCustoCliente, advogado, QStringLiteral("CUSTO_CLIENTE"));
    auto* escolhe = botao(this, "btnCustoCliente", QStringLiteral("..."));
    escolhe->setFixedWidth(28);
    escolhe->setProperty("semCustoReceita", true);
    ui::conecta(escolhe, &QPushButton::clicked, this, [this] { emit escolheClienteCusto(); });
    auto* lblPerc = new QLabel(QStringLiteral("% do tempo alocado"), this);
    lblPerc->setProperty("semCustoReceita", true);
    edtCustoClientePerc = edit(this, "edtCustoClientePerc", 549);
    edtCustoClientePerc->setProperty("semCustoReceita", true);
    db::bindEdit(edtCustoClientePerc, advogado, QStringLiteral("CUSTO_CLIENTE_PERC"));
    l->addWidget(lblCliente, 0, 2);
    l->addWidget(edtCustoCliente, 0, 3);
    l->addWidget(escolhe, 0, 4);
    l->addWidget(lblPerc, 1, 2);
    l->addWidget(edtCustoClientePerc, 1, 3);

    // The cost spreadsheet.
    btnSelecionaPlanilha = botao(this, "btnSelecionaPlanilha", QStringLiteral("Selecione a Planilha"));
    btnSelecionaPlanilha->setProperty("comCustoReceita", true);
    edtPlanilha = edit(this, "edtPlanilha");
    edtPlanilha->setReadOnly(true);
    edtPlanilha->setProperty("comCustoReceita", true);
    btnImportar = botao(this, "btnImportar", QStringLiteral("Importar"));
    btnImportar->setProperty("comCustoReceita", true);
    btnImportar->setEnabled(false);
    btnGerarPlanilha = botao(this, "btnGerarPlanilha", QStringLiteral("Gerar planilha"));
    btnGerarPlanilha->setToolTip(QStringLiteral("Cria a planilha modelo para importação"));
    lblAguarde = new QLabel(s("Aguarde... Importação em andamento."), this);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->hide();
    auto* lp = new QHBoxLayout;
    lp->addWidget(btnSelecionaPlanilha);
    lp->addWidget(edtPlanilha, 1);
    lp->addWidget(btnImportar);
    lp->addWidget(btnGerarPlanilha);
    lp->addWidget(lblAguarde);
    lp->addStretch();
    l->addLayout(lp, 5, 0, 1, 5);
    ui::conecta(btnSelecionaPlanilha, &QPushButton::clicked, this, [this] { selecionaPlanilha(); });
    ui::conecta(btnImportar, &QPushButton::clicked, this, [this] { importaPlanilha(); });
    ui::conecta(btnGerarPlanilha, &QPushButton::clicked, this, [this] { geraPlanilha(); });
}

void PainelCustosAdvogado::setCustoReceita(bool custoReceita)
{
    lblCustoFixo->setText(custoReceita ? QStringLiteral("Custo Direto:") : QStringLiteral("Custo fixo:"));
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->property("semCustoReceita").toBool()) w->setVisible(!custoReceita);
        if (w->property("comCustoReceita").toBool()) w->setVisible(custoReceita);
    }
}

void PainelCustosAdvogado::selecionaPlanilha()
{
    const QString caminho =
        ui::prompts().openFile(QStringLiteral("Selecione a Planilha"), QString(), QStringLiteral("Planilha Excel (*.xls *.xlsx)"));
    if (caminho.isEmpty()) return;
    edtPlanilha->setText(caminho);
    carregaPlanilha(caminho);
}

bool PainelCustosAdvogado::carregaPlanilha(const QString& caminho)
{
    btnImportar->setEnabled(false);
    ui::MostraMensagem(QStringLiteral("Aguarde, carregando dados da planilha..."));
    try {
        m_planilha = spreadsheet::readFirstSheet(caminho);
    } catch (const std::exception&) {
        ui::FechaMensagem();
        ui::error(QStringLiteral("Erro ao tentar abrir a planilha."));
        return false;
    }
    ui::FechaMensagem();
    btnImportar->setEnabled(true);
    return true;
}

void PainelCustosAdvogado::importaPlanilha()
{
    const bool substituir =
        ui::confirm(s("Atenção! \rCaso alguma data na planilha já exista no Lavrix para o advogado, deseja substituir "
                      "pelo valor da planilha?"),
                    {}, ui::PromptKind::Confirmation, ui::Answer::No);
    if (!ui::confirm(s("Confirma importação dos custos para todos os advogados cadastrados na planilha?"))) return;
    lblAguarde->show();
    db::Database db = core::database();
    const ResultadoImportacao r = ImportaCustos(db, m_planilha, m_layout, substituir);
    for (int i = 0; i < r.erros.size(); ++i) {
        if (i == 0 && m_layout == LayoutCustos::Marvik) lblAguarde->hide();
        ui::error(r.erros.at(i));
    }
    lblAguarde->hide();
    ui::information(s("Importação finalizada! Pesquise os advogados novamente para visualizar os dados importados."));
    btnImportar->setEnabled(false);
}

void PainelCustosAdvogado::geraPlanilha()
{
    QString caminho = ui::prompts().saveFile(QStringLiteral("Planilha Modelo de Custos"),
                                             QStringLiteral("Planilha de Custos Advogados.xlsx"),
                                             QStringLiteral("Excel (*.xlsx);;Excel (*.xls)"));
    if (caminho.isEmpty()) return;
    // The file is always written as xlsx, so it carries that extension.
    if (caminho.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) caminho += QLatin1Char('x');
    else if (!caminho.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) caminho += QStringLiteral(".xlsx");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        GeraPlanilhaModelo(caminho);
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
        ui::error(QStringLiteral("Erro ao criar a planilha!"));
        return;
    }
    QApplication::restoreOverrideCursor();
    ui::information(QStringLiteral("Planilha modelo criada com sucesso!"));
}

} // namespace lavrix::registries
