#include "contracts/screens/painelcondicoesworkflow.h"

#include "contracts/screens/controles.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

void preencheCondicao(QComboBox* c, const QList<dados::ItemLista>& itens)
{
    const QSignalBlocker b(c);
    c->clear();
    for (const dados::ItemLista& i : itens) c->addItem(i.descricao, i.codigo.toString());
}

// A stored key the list no longer offers (an inactive lawyer, a removed
// code) is shown by itself, so saving the row keeps it.
void mostraChaveCondicao(QComboBox* c, const QString& chave)
{
    if (chave.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    if (c->findData(chave) < 0) c->addItem(chave, chave);
    c->setCurrentIndex(c->findData(chave));
}

void mostraIdCondicao(QComboBox* c, const std::optional<int>& id)
{
    mostraChaveCondicao(c, id && *id != -1 ? QString::number(*id) : QString());
}

QString chaveCondicao(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentData().toString(); }

std::optional<int> idCondicao(const QComboBox* c)
{
    if (c->currentIndex() < 0) return std::nullopt;
    return c->currentData().toInt();
}

} // namespace

PainelCondicoesWorkflow::PainelCondicoesWorkflow(std::function<bool()> garanteEdicao, std::function<void()> alterado,
                                                 QWidget* parent)
    : QWidget(parent), m_garanteEdicao(std::move(garanteEdicao)), m_alterado(std::move(alterado))
{
    const auto combo = [this](const char* nome) {
        auto* c = nomeado(new QComboBox, nome);
        connect(c, &QComboBox::activated, this, [this] { m_alterado(); });
        return c;
    };
    const auto comLimpar = [this](QComboBox* c, const char* botao) {
        QToolButton* b = botaoLimpar(botao);
        ui::conecta(b, &QToolButton::clicked, this, [this, c] { limpa(c); });
        return comBotao(c, b);
    };
    auto* gbCondicoes = nomeado(new QGroupBox(s("Condições ")), "gbCondicoes");
    auto* cond = new QFormLayout(gbCondicoes);
    cbUnidade = combo("cbUnidadeWf");
    cbTipoProjeto = combo("cbTipoProjetoWf");
    cbDecisao = combo("cbDecisaoWf");
    cbLocal = combo("cbLocalWf");
    cbSetorCondicao = combo("cbSetorCondicaoWf");
    cbFaseCondicao = combo("cbFaseCondicaoWf");
    cbPolo = combo("cbPoloWf");
    cbConta = combo("cbContaWf");
    cond->addRow(s("Unidade"), comLimpar(cbUnidade, "SB_LimparUnidade"));
    cond->addRow(s("Tipo de Projeto"), comLimpar(cbTipoProjeto, "SB_LimparTipoP"));
    cond->addRow(s("Decisão"), comLimpar(cbDecisao, "SB_LimparDecisao"));
    cond->addRow(s("Local"), comLimpar(cbLocal, "SB_LimparLocal"));
    cond->addRow(s("Setor de Custo"), comLimpar(cbSetorCondicao, "SB_LimparSetorCusto"));
    cond->addRow(s("Fase do Projeto"), comLimpar(cbFaseCondicao, "SB_FaseCondicao"));
    gbPolo = nomeado(new QGroupBox(s(" Polo ")), "gbPolo");
    auto* polo = new QHBoxLayout(gbPolo);
    polo->addWidget(comLimpar(cbPolo, "SpeedButton24"));
    cond->addRow(gbPolo);
    cond->addRow(s("Conta identificadora"), comLimpar(cbConta, "btnLimpaContaWf"));

    auto* gbExecucoes = nomeado(new QGroupBox(s("Execuções ")), "gbExecucoes");
    auto* exec = new QFormLayout(gbExecucoes);
    cbFaseProjeto = combo("cbFaseProjetoWf");
    cbStatusPasta = combo("cbStatusPastaWf");
    cbStatusProcesso = combo("cbStatusProcessoWf");
    for (QComboBox* c : {cbStatusPasta, cbStatusProcesso})
        for (const char* st : {"Não aplicável", "Ativo", "Suspenso", "Encerrado"}) c->addItem(s(st), s(st));
    exec->addRow(s("Fase do Projeto"), comLimpar(cbFaseProjeto, "SB_Limpa_FaseP"));
    exec->addRow(s("Status Pasta"), comLimpar(cbStatusPasta, "SB_Limpa_StatusP"));
    exec->addRow(s("Status Processo"), comLimpar(cbStatusProcesso, "Sb_Limpa_StatusPrc"));
    const char* const nomes[][5] = {{"Advogado Responsável", "dbchkUsaGrupoResp", "cbAdvResp", "cbGrupoResp", "SpeedButton27"},
                                    {"Advogado Sócio", "dbchkUsaGrupoSocio", "cbAdvSocio", "cbGrupoSocio", "SpeedButton28"},
                                    {"Advogado Correspondente", "dbchkUsaGrupoCorresp", "cbAdvCorresp", "cbGrupoCorresp", "SpeedButton29"}};
    for (int i = 0; i < 3; ++i) {
        Execucao& e = m_execucoes[i];
        e.usaGrupo = nomeado(new QCheckBox(s("Grupo de Segurança")), nomes[i][1]);
        e.usaGrupo->setEnabled(false);
        e.advogado = combo(nomes[i][2]);
        e.grupo = combo(nomes[i][3]);
        e.grupo->hide();
        QToolButton* limpar = botaoLimpar(nomes[i][4]);
        ui::conecta(limpar, &QToolButton::clicked, this, [this, i] {
            const Execucao& x = m_execucoes[i];
            limpa(x.usaGrupo->isChecked() ? x.grupo : x.advogado);
        });
        connect(e.usaGrupo, &QCheckBox::clicked, this, [this, i] {
            m_alterado();
            ajustaExecucao(m_execucoes[i]);
        });
        auto* linha = new QWidget;
        auto* l = new QHBoxLayout(linha);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(e.advogado, 1);
        l->addWidget(e.grupo, 1);
        l->addWidget(limpar);
        l->addWidget(e.usaGrupo);
        exec->addRow(s(nomes[i][0]), linha);
        m_responsaveis << e.advogado << e.grupo << limpar;
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(gbCondicoes);
    l->addWidget(gbExecucoes);
}

void PainelCondicoesWorkflow::carregaListas(const dados::ListasCondicoesWorkflow& listas, const CondicaoPolo& polo,
                                            const QList<dados::ItemLista>& gruposRoleta)
{
    preencheCondicao(cbUnidade, listas.unidades);
    preencheCondicao(cbTipoProjeto, listas.tiposProjeto);
    preencheCondicao(cbDecisao, listas.decisoes);
    preencheCondicao(cbLocal, listas.locais);
    preencheCondicao(cbSetorCondicao, listas.setores);
    preencheCondicao(cbFaseCondicao, listas.fases);
    preencheCondicao(cbFaseProjeto, listas.fases);
    preencheCondicao(cbConta, listas.contas);
    const QList<dados::ItemLista>* advogados[] = {&listas.advogados, &listas.socios, &listas.correspondentes};
    for (int i = 0; i < 3; ++i) {
        preencheCondicao(m_execucoes[i].advogado, *advogados[i]);
        preencheCondicao(m_execucoes[i].grupo, gruposRoleta);
    }
    cbPolo->clear();
    for (int i = 0; i < polo.entradas.size(); ++i) cbPolo->addItem(polo.entradas[i], QString::number(i));
    if (!polo.titulo.isEmpty()) gbPolo->setTitle(polo.titulo);
}

void PainelCondicoesWorkflow::mostra(const WorkflowContrato& w)
{
    mostraChaveCondicao(cbUnidade, w.unidade);
    mostraChaveCondicao(cbTipoProjeto, w.tipoProjeto);
    mostraChaveCondicao(cbDecisao, w.decisao);
    mostraChaveCondicao(cbLocal, w.localCondicao);
    mostraChaveCondicao(cbSetorCondicao, w.setorCondicao);
    mostraChaveCondicao(cbFaseCondicao, w.faseCondicao);
    mostraIdCondicao(cbPolo, w.polo);
    mostraChaveCondicao(cbConta, w.contaIdentificadora);
    mostraChaveCondicao(cbFaseProjeto, w.faseProjeto);
    mostraChaveCondicao(cbStatusPasta, w.statusPasta);
    mostraChaveCondicao(cbStatusProcesso, w.statusProcesso);
    const std::optional<int> advogados[] = {w.advogadoResp, w.advogadoSocio, w.advogadoCorresp};
    const std::optional<int> grupos[] = {w.grupoResp, w.grupoSocio, w.grupoCorresp};
    const bool usa[] = {w.usaGrupoResp, w.usaGrupoSocio, w.usaGrupoCorresp};
    for (int i = 0; i < 3; ++i) {
        const Execucao& e = m_execucoes[i];
        mostraIdCondicao(e.advogado, advogados[i]);
        mostraIdCondicao(e.grupo, grupos[i]);
        e.usaGrupo->setChecked(usa[i]);
        ajustaExecucao(e);
    }
}

void PainelCondicoesWorkflow::completa(WorkflowContrato& w) const
{
    w.unidade = chaveCondicao(cbUnidade);
    w.tipoProjeto = chaveCondicao(cbTipoProjeto);
    w.decisao = chaveCondicao(cbDecisao);
    w.localCondicao = chaveCondicao(cbLocal);
    w.setorCondicao = chaveCondicao(cbSetorCondicao);
    w.faseCondicao = chaveCondicao(cbFaseCondicao);
    w.polo = idCondicao(cbPolo);
    w.contaIdentificadora = chaveCondicao(cbConta);
    w.faseProjeto = chaveCondicao(cbFaseProjeto);
    w.statusPasta = chaveCondicao(cbStatusPasta);
    w.statusProcesso = chaveCondicao(cbStatusProcesso);
    std::optional<int>* advogados[] = {&w.advogadoResp, &w.advogadoSocio, &w.advogadoCorresp};
    std::optional<int>* grupos[] = {&w.grupoResp, &w.grupoSocio, &w.grupoCorresp};
    bool* usa[] = {&w.usaGrupoResp, &w.usaGrupoSocio, &w.usaGrupoCorresp};
    for (int i = 0; i < 3; ++i) {
        *advogados[i] = idCondicao(m_execucoes[i].advogado);
        *grupos[i] = idCondicao(m_execucoes[i].grupo);
        *usa[i] = m_execucoes[i].usaGrupo->isChecked();
    }
}

void PainelCondicoesWorkflow::ajustaExecucao(const Execucao& e)
{
    e.grupo->setVisible(e.usaGrupo->isChecked());
    e.advogado->setVisible(!e.usaGrupo->isChecked());
}

void PainelCondicoesWorkflow::habilitaGrupos(bool on)
{
    for (const Execucao& e : m_execucoes) e.usaGrupo->setEnabled(on);
}

void PainelCondicoesWorkflow::desmarcaGrupos()
{
    for (const Execucao& e : m_execucoes) {
        e.usaGrupo->setChecked(false);
        ajustaExecucao(e);
    }
}

void PainelCondicoesWorkflow::habilitaResponsaveis(bool on)
{
    for (QWidget* w : m_responsaveis) w->setEnabled(on);
}

void PainelCondicoesWorkflow::limpa(QComboBox* c)
{
    if (!m_garanteEdicao()) return;
    c->setCurrentIndex(-1);
}

} // namespace lavrix::contracts
