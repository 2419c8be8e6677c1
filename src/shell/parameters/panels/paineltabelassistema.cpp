#include "shell/parameters/panels/paineltabelassistema.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/routines/verificacoes.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/parameters/panels/ligacoessistema.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::shell {

using ::lavrix::text::s;

PainelAdicionaisHora::PainelAdicionaisHora(db::RecordSet* adicional, QWidget* pai)
    : QGroupBox(s("Percentual adicionado sobre o valor Básico da hora somente sobre os serviços escolhidos."), pai),
      m_adicional(adicional)
{
    setObjectName(QStringLiteral("pnlAdicionais"));
    auto* l = new QVBoxLayout(this);
    m_grade = GradeTabelaSistema(this, "grdAdicional", m_adicional,
                                 {{QStringLiteral("DescricaoServico"), {}, 320}, {QStringLiteral("valor"), {}, 100}});
    l->addWidget(m_grade);
    auto* servico = new QHBoxLayout;
    auto* lbl = new QLabel(s("Tipo de Serviço"), this);
    auto* cbServico = new QComboBox(this);
    cbServico->setObjectName(QStringLiteral("cmbTipoServico"));
    auto* edtValor = new QLineEdit(this);
    edtValor->setObjectName(QStringLiteral("edtAdicional"));
    db::bindLookupCombo(cbServico, m_adicional, QStringLiteral("codigo"), core::datamGer().lookup(QStringLiteral("Tcodigo")),
                        QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    db::bindEdit(edtValor, m_adicional, QStringLiteral("valor"));
    servico->addWidget(lbl);
    servico->addWidget(cbServico, 1);
    servico->addWidget(new QLabel(s("Adicional (%)"), this));
    servico->addWidget(edtValor);
    l->addLayout(servico);
    auto* botoes = new QHBoxLayout;
    auto* inserir = BotaoSistema(this, "btnInserirAdicional", "Inserir");
    auto* gravar = BotaoSistema(this, "btnGravarAdicional", "Gravar");
    auto* apagar = BotaoSistema(this, "btnApagarAdicional", "Apagar");
    auto* cancela = BotaoSistema(this, "btnCancelaAdicional", "Cancela");
    for (auto* b : {inserir, gravar, apagar, cancela}) botoes->addWidget(b);
    botoes->addStretch();
    l->addLayout(botoes);
    auto estado = [=, this] { EstadoBotoesTabela(m_adicional, inserir, gravar, apagar, cancela); };
    connect(m_adicional, &db::RecordSet::stateChanged, this, estado);
    connect(m_adicional, &db::RecordSet::rowsReset, this, estado);
    estado();
    auto releLookup = [] {
        if (auto* t = core::datamGer().lookup(QStringLiteral("TAdicional")); t && t->isActive()) t->refresh();
    };
    ui::conecta(inserir, &QPushButton::clicked, this, [this] { m_adicional->append(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this, releLookup] {
        if (!ui_common::VerificaCamposObrigatorios(window(), m_adicional, s("gravar o adicional"))) return;
        core::GravaDataSet(*m_adicional, QStringLiteral("Rirod_AdicionalFicha"));
        releLookup();
    });
    ui::conecta(apagar, &QPushButton::clicked, this, [this, releLookup] {
        if (!core::Confirma(s("Tem certeza que deseja excluir este Adicional?"))) return;
        core::ApagaDataSet(*m_adicional, true);
        releLookup();
    });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { m_adicional->cancel(); });
}

PainelRetencoes::PainelRetencoes(db::RecordSet* retencao, QWidget* pai)
    : QGroupBox(s("Tipos de lançamento que não serão utilizados no cálculo de retenção"), pai), m_retencao(retencao)
{
    auto* l = new QVBoxLayout(this);
    m_grade = GradeTabelaSistema(this, "grdRetencao", m_retencao,
                                 {{QStringLiteral("codigo"), {}, 120}, {QStringLiteral("DescricaoTipoLan"), {}, 320}});
    l->addWidget(m_grade);
    auto* linha = new QHBoxLayout;
    auto* edt = new QLineEdit(this);
    edt->setObjectName(QStringLiteral("edtTipoLanRetencao"));
    db::bindEdit(edt, m_retencao, QStringLiteral("codigo"));
    auto* pesquisa = new QToolButton(this);
    pesquisa->setObjectName(QStringLiteral("btnTipoLanRetencao"));
    pesquisa->setText(QStringLiteral("..."));
    linha->addWidget(new QLabel(s("Tipo de Lançamento"), this));
    linha->addWidget(edt, 1);
    linha->addWidget(pesquisa);
    l->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    auto* inserir = BotaoSistema(this, "btnInserirRetencao", "Inserir");
    auto* gravar = BotaoSistema(this, "btnGravarRetencao", "Gravar");
    auto* cancela = BotaoSistema(this, "btnCancelaRetencao", "Cancela");
    auto* apagar = BotaoSistema(this, "btnApagarRetencao", "Apagar");
    for (auto* b : {inserir, gravar, cancela, apagar}) botoes->addWidget(b);
    botoes->addStretch();
    l->addLayout(botoes);
    auto estado = [=, this] { EstadoBotoesTabela(m_retencao, inserir, gravar, apagar, cancela); };
    connect(m_retencao, &db::RecordSet::stateChanged, this, estado);
    connect(m_retencao, &db::RecordSet::rowsReset, this, estado);
    estado();
    ui::conecta(pesquisa, &QToolButton::clicked, this, [this, edt] {
        if (!m_retencao->isActive()) return;
        if (!m_retencao->isEditing()) m_retencao->append();
        m_retencao->setValue(QStringLiteral("codigo"), ui_common::escolheCodigo(QStringLiteral("IniciaLan"), edt->text()));
    });
    ui::conecta(inserir, &QPushButton::clicked, this, [this] { m_retencao->append(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] {
        if (ui_common::VerificaCamposObrigatorios(window(), m_retencao, s("gravar o tipo de lançamento")))
            core::GravaDataSet(*m_retencao);
    });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { m_retencao->cancel(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] {
        if (ui::confirm(s("Tem certeza que deseja excluir este registro?"))) core::ApagaDataSet(*m_retencao, true);
    });
}

} // namespace lavrix::shell
