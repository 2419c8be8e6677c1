#include "shell/parameters/panels/painelgedmodelos.h"

#include "core/routines/safesave.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/parameters/panels/ligacoessistema.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::shell {

PainelGedModelos::PainelGedModelos(QGroupBox* painelVault, db::RecordSet* modelos, db::RecordSet* areas)
    : QObject(painelVault), m_modelos(modelos)
{
    using ::lavrix::text::s;
    auto* form = static_cast<QFormLayout*>(painelVault->layout());
    auto* nota = new QLabel(s("Insira os modelos de arquivo 'Criar DOC' que queira disponibilizar no GED para o usuário. Se for "
                              "um arquivo gravado, escolha o tipo 'Arquivo' se for um arquivo do GED, escolha tipo 'GED' e "
                              "digite o número( ID ) no campo 'Arquivo' sem a versão deste."),
                            painelVault);
    nota->setWordWrap(true);
    form->addRow(nota);
    m_grade = GradeTabelaSistema(painelVault, "grdGedModelos", m_modelos,
                                 {{QStringLiteral("GM_Descricao"), {}, 170},
                                  {QStringLiteral("GM_Tipo"), {}, 60},
                                  {QStringLiteral("GM_path"), {}, 180},
                                  {QStringLiteral("GM_Area_ged"), {}, 100}});
    m_grade->setMinimumHeight(140);
    form->addRow(m_grade);
    auto* edtDescricao = new QLineEdit(painelVault);
    edtDescricao->setObjectName(QStringLiteral("edtGM_Descricao"));
    db::bindEdit(edtDescricao, m_modelos, QStringLiteral("GM_Descricao"));
    auto* cbTipo = new QComboBox(painelVault);
    cbTipo->setObjectName(QStringLiteral("cmbGM_Tipo"));
    cbTipo->addItems({s("Arquivo"), s("GED")});
    db::bindComboBox(cbTipo, m_modelos, QStringLiteral("GM_Tipo"));
    auto* edtPath = new QLineEdit(painelVault);
    edtPath->setObjectName(QStringLiteral("edtGM_path"));
    db::bindEdit(edtPath, m_modelos, QStringLiteral("GM_path"));
    auto* btnPath = new QToolButton(painelVault);
    btnPath->setObjectName(QStringLiteral("btnGM_path"));
    btnPath->setText(QStringLiteral("..."));
    auto* caixaPath = new QHBoxLayout;
    caixaPath->addWidget(edtPath, 1);
    caixaPath->addWidget(btnPath);
    auto* cbArea = new QComboBox(painelVault);
    cbArea->setObjectName(QStringLiteral("cmbGM_Area_ged"));
    db::bindLookupCombo(cbArea, m_modelos, QStringLiteral("GM_Area_ged"), areas, QStringLiteral("Tabela_OR"),
                        QStringLiteral("Tabela_OR"));
    form->addRow(s("Descricao"), edtDescricao);
    form->addRow(s("Tipo"), cbTipo);
    form->addRow(s("Arquivo"), caixaPath);
    form->addRow(s("Area GED"), cbArea);
    auto* navegador = new QHBoxLayout;
    auto* inserir = BotaoSistema(painelVault, "btnInserirModelo", "Inserir");
    auto* apagar = BotaoSistema(painelVault, "btnApagarModelo", "Apagar");
    auto* editar = BotaoSistema(painelVault, "btnEditarModelo", "Editar");
    auto* gravar = BotaoSistema(painelVault, "btnGravarModelo", "Gravar");
    auto* cancela = BotaoSistema(painelVault, "btnCancelaModelo", "Cancela");
    for (auto* b : {inserir, apagar, editar, gravar, cancela}) navegador->addWidget(b);
    navegador->addStretch();
    form->addRow(navegador);
    auto estado = [=, this] {
        EstadoBotoesTabela(m_modelos, inserir, gravar, apagar, cancela);
        editar->setEnabled(m_modelos->isActive() && !m_modelos->isEditing() && !m_modelos->isEmpty());
    };
    connect(m_modelos, &db::RecordSet::stateChanged, this, estado);
    connect(m_modelos, &db::RecordSet::rowsReset, this, estado);
    estado();
    ui::conecta(inserir, &QPushButton::clicked, this, [this] { m_modelos->append(); });
    ui::conecta(editar, &QPushButton::clicked, this, [this] { m_modelos->edit(); });
    ui::conecta(gravar, &QPushButton::clicked, this, [this, painelVault] {
        if (ui_common::VerificaCamposObrigatorios(painelVault->window(), m_modelos, s("gravar o modelo")))
            core::GravaDataSet(*m_modelos);
    });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { m_modelos->cancel(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] {
        if (ui::confirm(s("Tem certeza que deseja excluir este registro?"))) core::ApagaDataSet(*m_modelos, true);
    });
    ui::conecta(btnPath, &QToolButton::clicked, this, [this] {
        if (!m_modelos->isActive() || m_modelos->value(QStringLiteral("GM_Tipo")).toString() != QLatin1String("Arquivo")) return;
        const QString arquivo =
            ui::prompts().openFile(s("Modelo de documento"), QCoreApplication::applicationDirPath(), s("Todos os arquivos (*.*)"));
        if (arquivo.isEmpty()) return;
        if (!m_modelos->isEditing()) m_modelos->edit();
        m_modelos->setValue(QStringLiteral("GM_path"), arquivo);
    });
}

} // namespace lavrix::shell
