#include "workflow/screens/painelexecucoesworkflow.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/seletores.h"
#include "workflow/data/cadastroworkflowdados.h"
#include "workflow/rules/ajusteworkflow.h"
#include "workflow/screens/formularioworkflow.h"
#include "workflow/screens/grupoopcoes.h"
#include "workflow/screens/tfrm_cadastro_workflow_pasta.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace lavrix::workflow {

using db::RecordSet;
using namespace formulario;

PainelExecucoesWorkflow::PainelExecucoesWorkflow(RecordSet* padrao, const Fontes& fontes, QWidget* parent)
    : QWidget(parent), qryPadrao(padrao), m_fontes(fontes)
{
    setObjectName(QStringLiteral("tbsExecucoes"));
    auto* fora = new QVBoxLayout(this);
    auto* sub = new QTabWidget(this);
    sub->setObjectName(QStringLiteral("pgcExecucoes"));
    fora->addWidget(sub);
    auto* pastas = new QWidget;
    pastas->setObjectName(QStringLiteral("tbsExecPastas"));
    auto* g = new QGridLayout(pastas);
    int r = 0;
    // Clears put the record into edit themselves (emEdicao) or act only while editing.
    const auto limpa = [this](QWidget* pai, const char* nome, const QStringList& campos, bool poeEmEdicao) {
        QPushButton* b = botao(pai, nome, QStringLiteral("Limpar"));
        ui::conecta(b, &QPushButton::clicked, this, [this, campos, poeEmEdicao] {
            if (poeEmEdicao && qryPadrao->isActive() && !qryPadrao->isEmpty() && !editando()) qryPadrao->edit();
            if (!editando()) return;
            for (const QString& c : campos) qryPadrao->setValue(c, QVariant());
        });
        return b;
    };
    const auto item = [&](const QString& rotulo, QWidget* w, QPushButton* b) {
        g->addWidget(new QLabel(rotulo, pastas), r, 0);
        g->addWidget(w, r, 1);
        if (b) g->addWidget(b, r, 2);
        ++r;
    };
    item(QStringLiteral("Alterar Status da Pasta para"),
         fixa(pastas, "cbxPW_Pasta_Status", qryPadrao, QStringLiteral("PW_Pasta_Status"),
              {"", "Ativa", "Desaparecida", "Devolvida Cli.", "Documentos", "Emprestada", "Especial", "Inativa"}),
         limpa(pastas, "btnLimpaPastaStatus", {"PW_Pasta_Status"}, true));
    item(QStringLiteral("Alterar Fase da Pasta para"),
         consulta(pastas, "cbxPW_Fase_Codigo", qryPadrao, QStringLiteral("PW_Fase_Codigo"), m_fontes.fases, QStringLiteral("Codigo"),
                  QStringLiteral("Descricao")),
         limpa(pastas, "btnLimpaFase", {"PW_Fase_Codigo"}, true));
    item(QStringLiteral("Alterar Sub Status da Pasta para"),
         consulta(pastas, "cbxPW_WSub_Descricao", qryPadrao, QStringLiteral("PW_WSub_Descricao"), m_fontes.subStatus,
                  QStringLiteral("WSub_descricao"), QStringLiteral("WSub_descricao")),
         limpa(pastas, "btnLimpaSubStatus", {"PW_WSub_Descricao"}, true));
    QLineEdit* conta = edita(pastas, "edtPW_PrConta", qryPadrao, QStringLiteral("PW_PrConta"));
    QPushButton* lupaConta = botao(pastas, "btnConsultaPrConta", QStringLiteral("..."));
    ui::conecta(lupaConta, &QPushButton::clicked, this, [this] {
        const QString cliente = qryPadrao->isActive() ? qryPadrao->value(QStringLiteral("PW_Cliente_Codigo")).toString().trimmed() : QString();
        if (cliente.isEmpty()) {
            ui::information(QStringLiteral("É necessário informar o Cliente na aba Condições para selecionar a conta identificadora a ser "
                                           "alterada."),
                            QStringLiteral("Campos obrigatório..."));
            return;
        }
        if (!editando()) return;
        const QString atual = qryPadrao->value(QStringLiteral("PW_PrConta")).toString();
        const QString nova = ui_common::escolheCodigo(QStringLiteral("IniciaProjetoConta"), atual, cliente);
        if (nova != atual) qryPadrao->setValue(QStringLiteral("PW_PrConta"), nova);
    });
    item(QStringLiteral("Alterar conta/ident. cliente para"), linha(pastas, {conta, lupaConta}),
         limpa(pastas, "btnLimpaPrConta", {"PW_PrConta"}, false));
    const auto comSeletor = [&](const char* nome, const char* lupa, const QString& campo, const QString& operacao) {
        QLineEdit* e = edita(pastas, nome, qryPadrao, campo);
        QPushButton* b = botao(pastas, lupa, QStringLiteral("..."));
        ui::conecta(b, &QPushButton::clicked, this, [this, e, campo, operacao] {
            if (!editando()) return;
            const QString atual = qryPadrao->value(campo).toString();
            const QString novo = ui_common::escolheCodigo(operacao, atual);
            if (novo != atual) qryPadrao->setValue(campo, novo);
            if (e->isEnabled()) e->setFocus();
        });
        return linha(pastas, {e, b});
    };
    item(QStringLiteral("Alterar setor da pasta para"),
         comSeletor("edtPW_Setor_Exec", "btnConsultaSetorExec", QStringLiteral("PW_Setor_Exec"), QStringLiteral("IniciaSet")),
         limpa(pastas, "btnLimpaSetorExec", {"PW_Setor_Exec"}, false));
    // A typed sector is checked when the edit is left; a refused code keeps
    // the focus there.
    if (auto* setorExec = pastas->findChild<QLineEdit*>(QStringLiteral("edtPW_Setor_Exec"))) {
        ui::conecta(setorExec, &QLineEdit::editingFinished, this, [this, setorExec] {
            if (!editando()) return;
            const QString codigo = setorExec->text().trimmed();
            if (codigo.isEmpty() || !ui_common::Form_entrFin().askSet(codigo, true).isEmpty()) return;
            QTimer::singleShot(0, setorExec, [setorExec] { setorExec->setFocus(); });
        });
    }
    item(QStringLiteral("Alterar unidade da pasta para"),
         comSeletor("edtPW_Unidade", "btnConsultaUnidadeExec", QStringLiteral("PW_Unidade"), QStringLiteral("IniciaUnidade")),
         limpa(pastas, "btnLimpaUnidadeExec", {"PW_Unidade"}, false));
    item(QStringLiteral("Alterar status do cliente para"),
         consulta(pastas, "cbxPW_Status_Cliente", qryPadrao, QStringLiteral("PW_Status_Cliente"), m_fontes.statusCliente,
                  QStringLiteral("Codigo"), QStringLiteral("Codigo")),
         limpa(pastas, "btnLimpaStatusCliente", {"PW_Status_Cliente"}, false));
    auto* polo = new GrupoOpcoes(QStringLiteral("rgPW_Polo"), QString(),
                                 {{"rbPoloAutor", "Autor"}, {"rbPoloReu", "Réu"}, {"rbPoloInteressada", "Parte Interessada"},
                                  {"rbPoloAutorReu", "Autor/Réu"}},
                                 {0, 1, 2, 3}, pastas);
    polo->liga(qryPadrao, QStringLiteral("PW_Polo"));
    QPushButton* limpaPolo = limpa(pastas, "btnLimpaPolo", {"PW_Polo"}, false);
    limpaPolo->setText(QStringLiteral("Limpar Pólo"));
    item(QStringLiteral("Alterar Pólo para"), polo, limpaPolo);
    item(QStringLiteral("Alterar status arquivo na pasta para"),
         fixa(pastas, "cbxPW_Status_Arquivo", qryPadrao, QStringLiteral("PW_Status_Arquivo"),
              {"", "Devolução", "Inclusão", "Renumeração", "Retirada"}),
         limpa(pastas, "btnLimpaStatusArquivo", {"PW_Status_Arquivo"}, false));
    item(QStringLiteral("Alterar Esfera da pasta para"),
         consulta(pastas, "cbxPW_Esfera", qryPadrao, QStringLiteral("PW_Esfera"), m_fontes.esferas, QStringLiteral("Descricao"),
                  QStringLiteral("Descricao")),
         limpa(pastas, "btnLimpaEsfera", {"PW_Esfera"}, false));
    item(QStringLiteral("Alterar Rito da pasta para"),
         consulta(pastas, "cbxPW_Rito", qryPadrao, QStringLiteral("PW_Rito"), m_fontes.rito, QStringLiteral("Codigo"), QStringLiteral("Codigo")),
         limpa(pastas, "btnLimpaRitoExec", {"PW_Rito"}, false));

    // The three lawyer pages.
    auto* advs = new QTabWidget(pastas);
    advs->setObjectName(QStringLiteral("pgcAdvogados"));
    struct Pagina {
        const char* titulo;
        const char* rotulo;
        const char* campoAdv;
        const char* campoOpcao;
        const char* nomeCbx;
        const char* nomeRg;
        RecordSet* fonte;
        QList<QPair<QString, QString>> opcoes;
        QComboBox** cbx;
        GrupoOpcoes** rg;
    };
    const QList<Pagina> paginas{
        {"Alterar responsável da pasta para:", "Advogado Responsável", "PW_Advogado_Responsavel", "PW_Alterar_Responsavel_Para",
         "cbxPW_Advogado_Responsavel", "rgPW_Alterar_Responsavel_Para", m_fontes.advogados,
         {{"rbRespEspecifico", "Advogado específico"}, {"rbRespUltimo", "Último advogado inserido"}, {"rbRespSocio", "Advogado Sócio"},
          {"rbRespEscritorio", "Escrit. Resp. / Correspondente"}},
         &cbxAdvResp, &rgOpcaoResp},
        {"Alterar advogado sócio para:", "Advogado Sócio", "PW_Advogado_Socio", "PW_Alterar_AdvogadoSocio_Para",
         "cbxPW_Advogado_Socio", "rgPW_Alterar_AdvogadoSocio_Para", m_fontes.socios,
         {{"rbSocioEspecifico", "Advogado específico"}, {"rbSocioUltimo", "Último advogado inserido (caso seja sócio)"}},
         &cbxAdvSocio, &rgOpcaoSocio},
        {"Alterar escritório responsável / corresp. para:", "Escritório Responsável", "PW_Escritorio_Responsavel",
         "PW_Alterar_EscritorioResp_Para", "cbxPW_Escritorio_Responsavel", "rgPW_Alterar_EscritorioResp_Para", m_fontes.escritorios,
         {{"rbEscrEspecifico", "Advogado específico"}, {"rbEscrUltimo", "Último advogado inserido"}, {"rbEscrSocio", "Advogado Sócio"}},
         &cbxEscritorio, &rgOpcaoEscritorio},
    };
    for (int p = 0; p < paginas.size(); ++p) {
        const Pagina& pg = paginas.at(p);
        auto* w = new QWidget;
        auto* l = new QGridLayout(w);
        const QString campoAdv = QLatin1String(pg.campoAdv);
        const QString campoOpcao = QLatin1String(pg.campoOpcao);
        QComboBox* cbx = p == 2 ? listaEscritorios(w, pg.nomeCbx, campoAdv)
                                : consulta(w, pg.nomeCbx, qryPadrao, campoAdv, pg.fonte, QStringLiteral("Codigo"), QStringLiteral("Nome"));
        QPushButton* limpaAdv = botao(w, (QByteArray("btnLimpa") + QByteArray(pg.nomeCbx + 3)).constData(), QStringLiteral("Limpar"));
        QVariantList valores;
        for (int i = 0; i < pg.opcoes.size(); ++i) valores << i;
        auto* rg = new GrupoOpcoes(QLatin1String(pg.nomeRg), QStringLiteral("Opção:"), pg.opcoes, valores, w);
        rg->liga(qryPadrao, campoOpcao);
        QPushButton* limpaOpcao = botao(w, (QByteArray("btnLimpaOpcao") + QByteArray(pg.nomeCbx + 3)).constData(),
                                        QStringLiteral("Limpar opção "));
        *pg.cbx = cbx;
        *pg.rg = rg;
        const bool responsavel = p == 0;
        ui::conecta(limpaAdv, &QPushButton::clicked, this, [this, campoAdv] {
            if (editando()) qryPadrao->setValue(campoAdv, QVariant());
        });
        ui::conecta(rg, &GrupoOpcoes::escolhido, this, [this, cbx, limpaAdv, campoAdv](int i) {
            const bool especifico = i == 0;
            if (!especifico && editando()) qryPadrao->setValue(campoAdv, QVariant());
            cbx->setEnabled(especifico);
            limpaAdv->setEnabled(especifico);
        });
        ui::conecta(limpaOpcao, &QPushButton::clicked, this, [this, rg, cbx, limpaAdv, campoAdv, campoOpcao, responsavel] {
            if (!editando()) return;
            qryPadrao->setValue(campoAdv, QVariant());
            qryPadrao->setValue(campoOpcao, -1);
            rg->limpa();
            if (responsavel) {
                cbx->setEnabled(true);
                limpaAdv->setEnabled(true);
            }
        });
        if (p == 2) {
            rg->setToolTip(QStringLiteral("Último advogado inserido = Se o parâmetro \"Filtrar Correspondente\" estiver ativado, o sistema "
                                          "irá alterar o \"Escritório resp. / Correspondente\" na última movimentação somente se o "
                                          "mesmo estiver marcado como Correspondente."));
        }
        l->addWidget(new QLabel(QString::fromUtf8(pg.rotulo), w), 0, 0);
        l->addWidget(cbx, 0, 1);
        l->addWidget(limpaAdv, 0, 2);
        l->addWidget(rg, 1, 0, 1, 2);
        l->addWidget(limpaOpcao, 1, 2);
        if (p == 2) {
            QPushButton* ajuda = botao(w, "btnAjudaEscritorio", QStringLiteral("?"));
            ui::conecta(ajuda, &QPushButton::clicked, this, [] { ui::information(TFrm_Cadastro_WorkFlow_Pasta::AjudaGrupos()); });
            l->addWidget(ajuda, 2, 2, Qt::AlignTop);
        }
        l->setRowStretch(2, 1);
        advs->addTab(w, QString::fromUtf8(pg.titulo));
    }
    g->addWidget(advs, 0, 3, r, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    sub->addTab(pastas, QStringLiteral("Pastas"));

    auto* processos = new QWidget;
    processos->setObjectName(QStringLiteral("tbsExecProcessos"));
    auto* lp = new QGridLayout(processos);
    QComboBox* prc = caixa(processos, "cbxPW_Processo_Status");
    prc->addItem(QString(), QString());
    prc->addItem(QStringLiteral("Não aplicável"), QStringLiteral("ND"));
    for (const char* s : {"Ativo", "Suspenso", "Encerrado"}) prc->addItem(QLatin1String(s), QLatin1String(s));
    db::bindComboBox(prc, qryPadrao, QStringLiteral("PW_Processo_Status"));
    lp->addWidget(new QLabel(QStringLiteral("Altera Status do Processo para:"), processos), 0, 0);
    lp->addWidget(prc, 0, 1);
    lp->addWidget(limpa(processos, "btnLimpaProcessoStatus", {"PW_Processo_Status"}, true), 0, 2);
    lp->setRowStretch(1, 1);
    lp->setColumnStretch(1, 1);
    sub->addTab(processos, QStringLiteral("Processos"));

    // The lawyer lookups follow the option shown.
    connect(qryPadrao, &RecordSet::currentChanged, this, [this] {
        const std::pair<GrupoOpcoes*, QComboBox*> paginas[] = {
            {rgOpcaoResp, cbxAdvResp}, {rgOpcaoSocio, cbxAdvSocio}, {rgOpcaoEscritorio, cbxEscritorio}};
        for (const auto& [rg, cbx] : paginas) cbx->setEnabled(rg->indice() <= 0);
    });
}

bool PainelExecucoesWorkflow::editando() const { return qryPadrao->isEditing(); }

QComboBox* PainelExecucoesWorkflow::listaEscritorios(QWidget* pai, const char* nome, const QString& campo)
{
    // While dropped down: active lawyers and, when the settings row filters
    // correspondents, only those (group "05" under Merrow).
    auto filtraCorrespondente = std::make_shared<bool>(false);
    auto* c = restrita(pai, nome, qryPadrao, campo, m_fontes.escritorios, QStringLiteral("Codigo"), QStringLiteral("Nome"),
                       [this, filtraCorrespondente](int linha) {
                           if (!textoValor(m_fontes.escritorios, linha, "Status", {QStringLiteral("Ativo")})) return false;
                           if (!*filtraCorrespondente) return true;
                           if (const QString grupo = GrupoCorrespondentesWorkflow(core::datamGer().instalacao()); !grupo.isEmpty())
                               return m_fontes.escritorios->valueAt(linha, QStringLiteral("GrupoAdv")).toString().trimmed() == grupo;
                           return m_fontes.escritorios->valueAt(linha, QStringLiteral("Correspondente")).toInt() != 0;
                       });
    c->setPreparo([filtraCorrespondente] {
        *filtraCorrespondente = FiltraCorrespondente(core::database());
    });
    return c;
}

} // namespace lavrix::workflow
