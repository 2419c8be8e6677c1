#include "shell/parameters/tform_sistema.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/routines/contadores.h"
#include "core/routines/safesave.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/login/shellcommands.h"
#include "shell/main/ajusteshell.h"
#include "shell/parameters/colunassistema.h"
#include "shell/parameters/data/sistemadados.h"
#include "shell/parameters/painelparametros.h"
#include "shell/parameters/panels/controlessistema.h"
#include "shell/parameters/panels/ligacoessistema.h"
#include "shell/parameters/panels/painelbloqueioslancamento.h"
#include "shell/parameters/panels/painelgedmodelos.h"
#include "shell/parameters/panels/painelhistoricorateios.h"
#include "shell/parameters/panels/painelnovalima.h"
#include "shell/parameters/panels/paineltabelassistema.h"
#include "shell/parameters/rules/regrassistema.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

const char* const kAbaNovaLimaSistema = "NFSe/Dados Gerais NFS-e Nova Lima";

} // namespace

TForm_sistema::TForm_sistema(QWidget* parent) : QDialog(parent), m_sis(core::datamGer().TSistema())
{
    setObjectName(QStringLiteral("Form_sistema"));
    setWindowTitle(s("Parâmetros de configuração"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 700);
    FormCreate();
}

TForm_sistema::~TForm_sistema()
{
    if (!m_fechado) {
        try {
            fechaConsultas();
            if (m_sis.isEditing()) m_sis.cancel();
        } catch (...) {
        }
    }
}

QWidget* TForm_sistema::aba(const QString& nome) const { return m_abas.value(nome); }

bool TForm_sistema::permitido(int guarda) const
{
    auto pode = [](const char* codigo) { return ui_common::acessoPermitido(QString::fromLatin1(codigo), false); };
    switch (Guarda(guarda)) {
    case Guarda::Livre:
        return true;
    case Guarda::Diretoria:
        return pode(core::access::Diretoria);
    case Guarda::FichaTempo:
        return pode(core::access::BloqueioFichaTempo);
    case Guarda::Debite:
        return pode(core::access::BloqueioDebite);
    case Guarda::ContadoresOrvane:
        return !TemAjusteShell(core::datamGer().instalacao(), DiferencaShell::ContadoresComAcesso) ||
               pode(core::access::ContadoresFaturaCpr);
    case Guarda::Administrador:
        return pode(core::access::AdministradorTeste);
    case Guarda::QuemBloqueio: {
        return pode(CodigoNivelBloqueio(m_sis.isActive() ? m_sis.value(QStringLiteral("Quem_Bloqueio")).toInt() : 7));
    }
    }
    return false;
}

// --- creation ---

void TForm_sistema::FormCreate()
{
    m_modoEdicaoInicial = core::ModoEdicaoPermissoes;
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    Btok = BotaoSistema(this, "Btok", "&OK");
    Btgrava = BotaoSistema(this, "Btgrava", "&Gravar");
    Btcancel = BotaoSistema(this, "Btcancel", "&Cancela");
    botoes->addWidget(Btok);
    botoes->addWidget(Btgrava);
    botoes->addWidget(Btcancel);
    raiz->addLayout(botoes);
    Btok->setDefault(true);

    constroiAbas();

    ui::conecta(Btok, &QPushButton::clicked, this, [this] { BtokClick(); });
    ui::conecta(Btgrava, &QPushButton::clicked, this, [this] { BtgravaClick(); });
    ui::conecta(Btcancel, &QPushButton::clicked, this, [this] { BtcancelClick(); });
    connect(&m_sis, &db::RecordSet::stateChanged, this, [this] {
        m_botoesParametro = -1;
        atualizaEstado();
    });
    connect(&m_sis, &db::RecordSet::fieldChanged, this, [this] { atualizaDependencias(); });
    connect(&m_sis, &db::RecordSet::rowsReset, this, [this] {
        atualizaDependencias();
        atualizaEstado();
    });

    const QString instalacao = core::datamGer().instalacao();
    if (auto* b = controle(QStringLiteral("Budget_Horas"))) b->setVisible(TemAjusteShell(instalacao, DiferencaShell::OrcamentoHoras));
    PageControl1->setCurrentIndex(0);
    const bool ulmo = TemAjusteShell(instalacao, DiferencaShell::NumeroFaturaDebite);
    if (auto* w = controle(QStringLiteral("numfatura_deb"))) w->setVisible(ulmo);
    for (QWidget* w : m_acompanham.value(chaveControleSistema(QStringLiteral("numfatura_deb")))) w->setVisible(ulmo);
    if (PageControl2) PageControl2->setCurrentIndex(0);
    atualizaEstado();
    ui_common::AplicaRegrasTela(this);
}

void TForm_sistema::constroiAbas()
{
    // The lookups the drop-down lists read and the side tables.
    const ConsultasSistema consultas = CriaConsultasSistema(this);
    qryCodMov = consultas.codMov;
    qryListaServico = consultas.listaServico;
    qryCnae = consultas.cnae;
    qryAdicional = consultas.adicional;
    qryRetencao = consultas.retencao;
    qryAreaGed = consultas.areaGed;
    qryGedModelos = consultas.gedModelos;
    qryBloqueios = consultas.bloqueios;
    m_fabrica = new ControlesSistema(m_sis, consultas,
                                     {[this](QLineEdit* e) { ChamaLan(e); }, [this](const ColunaSistema& c) { ChamaSeletor(c); },
                                      [this] { editaLinha(); }, [this] { carregaImagemNFSe(); }},
                                     m_controles, m_acompanham, this);

    // Pages, in order; "NFSe/<inner>" pages go into the inner tab widget.
    struct Pagina {
        QWidget* conteudo;
        QGridLayout* grade;
        QHash<QString, QGroupBox*> grupos;
        QVBoxLayout* solto;
        QList<QWidget*> ordem; // the groups in the order they appear
    };
    QHash<QString, Pagina> paginas;
    for (const char* nome : abasSistema()) {
        const QString n = s(nome);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* conteudo = new QWidget;
        auto* v = new QVBoxLayout(conteudo);
        auto* solto = new QVBoxLayout;
        v->addLayout(solto);
        auto* g = new QGridLayout;
        v->addLayout(g);
        v->addStretch();
        scroll->setWidget(conteudo);
        if (n.startsWith(QLatin1String("NFSe/"))) {
            if (!PageControl2) {
                PageControl2 = new QTabWidget;
                PageControl2->setObjectName(QStringLiteral("PageControl2"));
                PageControl1->addTab(PageControl2, QStringLiteral("NFSe"));
                m_abas.insert(QStringLiteral("NFSe"), PageControl2);
            }
            PageControl2->addTab(scroll, n.mid(5));
        } else {
            PageControl1->addTab(scroll, n);
        }
        m_abas.insert(n, scroll);
        paginas.insert(n, Pagina{conteudo, g, {}, solto, {}});
    }

    for (const ColunaSistema& c : colunasSistema()) {
        Pagina& p = paginas[s(c.aba)];
        const QString grupo = s(c.grupo);
        QWidget* pai = p.conteudo;
        QFormLayout* form = nullptr;
        if (!grupo.isEmpty() && c.controle != Controle::Radio) {
            QGroupBox* g = p.grupos.value(grupo);
            if (!g) {
                g = new QGroupBox(grupo, p.conteudo);
                new QFormLayout(g);
                p.ordem << g;
                p.grupos.insert(grupo, g);
            }
            pai = g;
            form = static_cast<QFormLayout*>(g->layout());
        } else if (c.controle == Controle::Radio && !grupo.isEmpty() && *c.legenda) {
            // A radio group inside a group of other controls.
            QGroupBox* g = p.grupos.value(grupo);
            if (g) {
                pai = g;
                form = static_cast<QFormLayout*>(g->layout());
            }
        }
        QWidget* w = m_fabrica->cria(c, pai);
        if (c.controle == Controle::Radio && !form) {
            p.ordem << w;
            p.grupos.insert(grupo.isEmpty() ? QString::fromLatin1(c.coluna) : grupo, static_cast<QGroupBox*>(w));
        } else if (!form) {
            if (c.controle == Controle::Logico || c.controle == Controle::Radio) {
                p.solto->addWidget(w);
            } else {
                auto* lbl = new QLabel(s(c.legenda), p.conteudo);
                lbl->setObjectName(QStringLiteral("lbl") + QLatin1String(c.coluna));
                lbl->setWordWrap(true);
                lbl->setBuddy(w);
                m_acompanham[chaveControleSistema(QLatin1String(c.coluna))] << lbl;
                p.solto->addWidget(lbl);
                p.solto->addWidget(w);
            }
        } else if (c.controle == Controle::Logico || c.controle == Controle::Radio) {
            form->addRow(w);
        } else {
            auto* lbl = new QLabel(s(c.legenda), pai);
            lbl->setObjectName(QStringLiteral("lbl") + QLatin1String(c.coluna));
            lbl->setBuddy(w);
            if (*c.dica && c.controle != Controle::ArquivoWord) lbl->setToolTip(s(c.dica));
            m_acompanham[chaveControleSistema(QLatin1String(c.coluna))] << lbl;
            if (qstrlen(c.legenda) > 45) {
                // A long caption wraps on a row of its own, above its control.
                lbl->setWordWrap(true);
                form->addRow(lbl);
                form->addRow(w);
            } else {
                form->addRow(lbl, w);
            }
        }
        if (c.oculto) {
            w->setVisible(false);
            for (QWidget* a : m_acompanham.value(chaveControleSistema(QLatin1String(c.coluna)))) a->setVisible(false);
        }
    }

    lblNomeCliente = m_fabrica->nomeCliente();
    imgNFSe = m_fabrica->imagemNFSe();
    cmbQuemBloqueio = m_fabrica->quemBloqueio();

    // Groups two by two; a group too wide for half the page takes a row of its own.
    for (Pagina& p : paginas) {
        int linha = 0, coluna = 0;
        for (QWidget* g : p.ordem) {
            const bool largo = g->sizeHint().width() > 470;
            if (largo && coluna == 1) {
                ++linha;
                coluna = 0;
            }
            p.grade->addWidget(g, linha, coluna, 1, largo ? 2 : 1);
            if (largo || coluna == 1) {
                ++linha;
                coluna = 0;
            } else {
                coluna = 1;
            }
        }
    }

    // Fixed texts beside the columns.
    if (auto* g = paginas[s("Outros")].grupos.value(s("Controle de pastas/processos"))) {
        auto* form = static_cast<QFormLayout*>(g->layout());
        int linhaMascara = 0;
        QFormLayout::ItemRole papel;
        form->getWidgetPosition(controle(QStringLiteral("Mask_Num_Proc")), &linhaMascara, &papel);
        form->insertRow(std::max(linhaMascara, 0), new QLabel(s("CCCC-"), g));
        auto* nota = new QLabel(s("T Tribunais, P Projetos, U UF , C numeração por cliente, S numeração por Código e X "
                                  "sequencial."),
                                g);
        nota->setWordWrap(true);
        static_cast<QFormLayout*>(g->layout())->addRow(nota);
    }
    {
        auto* nota = new QLabel(s("Use %P para representar o código do processo. Os parâmetros %C (Comarca) e %N (número do "
                                  "processo) são utilizados somente pelo Tribunal de Justiça de Minas Gerais."),
                                paginas[s("Integração - TJ")].conteudo);
        nota->setWordWrap(true);
        paginas[s("Integração - TJ")].solto->addWidget(nota);
        auto* img = new QLabel(s("Resolução da Imagem deve ser 161(Comprimento) por 75(Altura) pixels"));
        if (auto* g = paginas[s("NFSe/Dados Gerais NFS-e Belo Horizonte")].grupos.value(s("Configuração Imagem Relatório")))
            static_cast<QFormLayout*>(g->layout())->addRow(img);
    }
    pnlVault = paginas[s("GED")].grupos.value(s("Vault"));
    if (pnlVault) pnlVault->setObjectName(QStringLiteral("pnlVault"));

    auto insere = [](QWidget* pagina, int posicao, QWidget* painel) {
        static_cast<QVBoxLayout*>(pagina->layout())->insertWidget(posicao, painel);
    };
    {
        QWidget* pagina = paginas[s("Adicionais Sobre Hora Básica")].conteudo;
        auto* adicionais = new PainelAdicionaisHora(qryAdicional, pagina);
        insere(pagina, 2, adicionais);
        pnlAdicionais = adicionais;
        m_grades << adicionais->grade();
        pagina = paginas[s("Retenções")].conteudo;
        auto* retencoes = new PainelRetencoes(qryRetencao, pagina);
        insere(pagina, 2, retencoes);
        m_grades << retencoes->grade();
    }
    if (pnlVault) m_grades << (new PainelGedModelos(pnlVault, qryGedModelos, qryAreaGed))->grade();
    painelNovaLima = new PainelNovaLima(paginas[s(kAbaNovaLimaSistema)].conteudo);
    insere(paginas[s(kAbaNovaLimaSistema)].conteudo, 0, painelNovaLima);
    constroiAbasPastas(paginas[s("Config Abas de pastas")].conteudo);
    {
        auto* b = BotaoSistema(paginas[s("Customizações")].conteudo, "btnHabilitarComponentes",
                        "Habilitar/Desabilitar alteração de componentes (só nesta sessão)");
        paginas[s("Customizações")].solto->addWidget(b);
        ui::conecta(b, &QPushButton::clicked, this, [this] { HabilitarComponentesClick(); });
    }
    painelBloqueios = new PainelBloqueiosLancamento(qryBloqueios, paginas[s("Bloqueio Lançamento")].conteudo);
    insere(paginas[s("Bloqueio Lançamento")].conteudo, 2, painelBloqueios);
    painelHistorico = new PainelHistoricoRateios(paginas[s("Histórico de Rateios")].conteudo, 2);

    painelParametros = new PainelParametros(core::datamGer().qryParametros(), paginas[s("Novos Parâmetros")].conteudo);
    paginas[s("Novos Parâmetros")].solto->addWidget(painelParametros);
    connect(painelParametros, &PainelParametros::editarHabilitadoMudou, this, [this](bool habilitado) {
        m_botoesParametro = habilitado ? 1 : 0;
        atualizaEstado();
    });
    connect(painelParametros, &PainelParametros::parametroSalvo, this, [this] { preencheParametros(); });

    // Dependencies by a click.
    if (auto* b = qobject_cast<QCheckBox*>(controle(QStringLiteral("vara_separada")))) {
        ui::conecta(b, &QCheckBox::clicked, this, [](bool marcado) {
            if (marcado) ui::warning(s("Para o correto funcionamento do parâmetro, é necessário migrar as distribuições."));
        });
    }
    if (auto* b = qobject_cast<QCheckBox*>(controle(QStringLiteral("OutraParte_Obrig")))) {
        ui::conecta(b, &QCheckBox::clicked, this, [this](bool marcado) {
            if (marcado || !m_sis.isEditing()) return;
            m_sis.setValue(QStringLiteral("SetorCusto"), 0);
            m_sis.setValue(QStringLiteral("SetorOutraParte"), QString());
        });
    }
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == PageControl2 && m_mostrado) carregaImagemNFSe();
        atualizaEstado();
    });
    if (PageControl2) ui::conecta(PageControl2, &QTabWidget::currentChanged, this, [this] { atualizaEstado(); });
}

void TForm_sistema::constroiAbasPastas(QWidget* pagina)
{
    auto* v = static_cast<QVBoxLayout*>(pagina->layout());
    auto* g = new QGroupBox(s("Parâmetros"), pagina);
    auto* l = new QVBoxLayout(g);
    chkAbaProdutoPastas = new QCheckBox(s("Aba Produtos"), g);
    chkAbaProdutoPastas->setObjectName(QStringLiteral("AbaProdutoPastas"));
    chkAbaTrabalhistaPastas = new QCheckBox(s("Aba Trabalhista"), g);
    chkAbaTrabalhistaPastas->setObjectName(QStringLiteral("AbaTrabalhistaPastas"));
    l->addWidget(chkAbaProdutoPastas);
    l->addWidget(chkAbaTrabalhistaPastas);
    v->insertWidget(2, g);
    for (auto* b : {chkAbaProdutoPastas, chkAbaTrabalhistaPastas})
        ui::conecta(b, &QCheckBox::clicked, this, [this] { editaLinha(); });
}

// --- showing ---

void TForm_sistema::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    ui::executa(this, [this] { FormShow(); });
}

void TForm_sistema::FormShow()
{
    painelParametros->reabre();
    core::datamGer().RefreshSistema();
    core::datamGer().RefreshAdvOutraParte();
    aplicaGuardas();
    if (m_sis.isActive()) cmbQuemBloqueio->setCurrentIndex(NivelBloqueio(m_sis.value(QStringLiteral("Quem_Bloqueio")).toInt()));
    mostraNomeCliente();
    abreConsultas();
    preencheParametros();
    atualizaDependencias();
    atualizaEstado();
    ui_common::ConfiguraComponentes(this);
    for (ui_common::Grid* g : m_grades) ui_common::RestauraLayoutGrid(this, g);
}

void TForm_sistema::aplicaGuardas()
{
    for (const ColunaSistema& c : colunasSistema()) {
        if (c.guarda == Guarda::Livre) continue;
        const bool pode = permitido(int(c.guarda));
        if (QWidget* w = controle(QLatin1String(c.coluna))) w->setEnabled(pode);
        for (QWidget* a : m_acompanham.value(chaveControleSistema(QLatin1String(c.coluna))))
            if (qobject_cast<QAbstractButton*>(a)) a->setEnabled(pode);
    }
}

void TForm_sistema::abreConsultas()
{
    for (db::RecordSet* rs : {qryCodMov, qryAreaGed, qryGedModelos, qryBloqueios, qryRetencao, qryListaServico, qryCnae,
                              qryAdicional})
        ReabreConsultaSistema(rs);
    painelBloqueios->recarrega();
    painelHistorico->reabre();
}

void TForm_sistema::fechaConsultas()
{
    for (db::RecordSet* rs : {qryCodMov, qryAreaGed, qryGedModelos, qryBloqueios, qryRetencao, qryListaServico, qryCnae,
                              qryAdicional})
        if (rs) {
            if (rs->isEditing()) rs->cancel();
            rs->close();
        }
}

void TForm_sistema::mostraNomeCliente()
{
    if (!lblNomeCliente) return;
    const QString cliente = m_sis.isActive() ? m_sis.value(QStringLiteral("Cli_Padrao")).toString() : QString();
    lblNomeCliente->setText(cliente.isEmpty() ? QString() : core::BuscaDescricao(cliente, 1));
}

void TForm_sistema::preencheParametros()
{
    const ValoresParametros valores = LeParametrosTela(core::database());
    for (auto it = painelNovaLima->edicoes().cbegin(); it != painelNovaLima->edicoes().cend(); ++it) it.value()->setText(valores.value(it.key()).toString());
    chkAbaProdutoPastas->setChecked(valores.value(QStringLiteral("AbaProdutoPastas")).toBool());
    chkAbaTrabalhistaPastas->setChecked(valores.value(QStringLiteral("AbaTrabalhistaPastas")).toBool());
}

void TForm_sistema::gravaParametros()
{
    ValoresParametros valores;
    for (auto it = painelNovaLima->edicoes().cbegin(); it != painelNovaLima->edicoes().cend(); ++it) valores.insert(it.key(), it.value()->text());
    valores.insert(QStringLiteral("AbaProdutoPastas"), chkAbaProdutoPastas->isChecked());
    valores.insert(QStringLiteral("AbaTrabalhistaPastas"), chkAbaTrabalhistaPastas->isChecked());
    GravaParametrosTela(core::database(), valores);
    preencheParametros();
}

void TForm_sistema::carregaImagemNFSe()
{
    if (!imgNFSe) return;
    const QString caminho = m_sis.isActive() ? m_sis.value(QStringLiteral("Caminho_Img_NFSe")).toString() : QString();
    QPixmap imagem;
    // No image configured yet (a new installation): nothing to warn about.
    if (caminho.trimmed().isEmpty()) {
        imgNFSe->clear();
        return;
    }
    if (!QFile::exists(caminho) || !imagem.load(caminho)) {
        imgNFSe->clear();
        ui::warning(s("Imagem não encontrada no local marcado. Favor Verificar!"));
        return;
    }
    imgNFSe->setPixmap(imagem.scaled(imgNFSe->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// --- state and dependencies ---

void TForm_sistema::atualizaEstado()
{
    const bool editando = m_sis.isEditing();
    if (QWidget* retencoes = aba(s("Retenções"))) {
        const int i = PageControl1->indexOf(retencoes);
        if (i >= 0) PageControl1->setTabVisible(i, m_sis.isActive() && m_sis.value(QStringLiteral("UsaDtBaixaRetencao")).toInt() != 0);
    }
    bool grava = editando;
    bool cancela = editando;
    if (PageControl1->currentWidget() == PageControl2 && PageControl2->currentWidget() == aba(s(kAbaNovaLimaSistema))) grava = true;
    if (m_botoesParametro >= 0) {
        grava = m_botoesParametro == 1;
        cancela = m_botoesParametro == 1;
    }
    Btok->setEnabled(true);
    Btgrava->setEnabled(grava);
    Btcancel->setEnabled(cancela);
}

void TForm_sistema::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The free fields follow "Utiliza campos livres" again whenever the
    // screen comes back to the front.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_mostrado && !m_fechado)
        ui::executa(this, [this] { aplicaDependencias(QStringLiteral("UCampoConfig")); });
}

void TForm_sistema::aplicaDependencias(const QString& somente)
{
    if (!m_sis.isActive() || m_sis.isEmpty()) return;
    auto valor = [this](const char* coluna) { return m_sis.value(QLatin1String(coluna)).toInt(); };
    for (const ColunaSistema& c : colunasSistema()) {
        if (c.efeito == Efeito::Nenhum) continue;
        if (!somente.isEmpty() && somente.compare(QLatin1String(c.depende), Qt::CaseInsensitive) != 0) continue;
        const int v = valor(c.depende);
        // A radio group (the document store) shows the vault at "Usar Vault".
        const bool ligado = DependenciaLigada(QLatin1String(c.depende), v);
        QList<QWidget*> alvos = m_acompanham.value(chaveControleSistema(QLatin1String(c.coluna)));
        if (QWidget* w = controle(QLatin1String(c.coluna))) alvos.prepend(w);
        for (QWidget* w : alvos) {
            if (c.efeito == Efeito::Habilita) w->setEnabled(ligado);
            else w->setVisible(ligado);
        }
    }
}

void TForm_sistema::atualizaDependencias()
{
    if (!m_sis.isActive() || m_sis.isEmpty()) return;
    aplicaDependencias();
    auto valor = [this](const char* coluna) { return m_sis.value(QLatin1String(coluna)).toInt(); };
    if (pnlVault) pnlVault->setVisible(valor("GED_usar") > 1);
    if (pnlAdicionais) pnlAdicionais->setVisible(valor("Forca_cumprimento_Contr") != 0);
    painelHistorico->habilita(valor("UsaHistRat") != 0);
    atualizaEstado();
}

void TForm_sistema::editaLinha()
{
    if (m_sis.isActive() && !m_sis.isEditing()) m_sis.edit();
}

// --- saving ---

bool TForm_sistema::salvaLinha()
{
    if (!m_sis.isEditing()) return true;
    const QString conflito = ConflitoCumprimentoPrazo(m_sis.value(QStringLiteral("Grava_Mov_Cumpri_prazo")).toInt() != 0,
                                                      m_sis.value(QStringLiteral("Abre_Pasta_Cumprir_Prazo")).toInt() != 0);
    if (!conflito.isEmpty()) {
        ui::warning(conflito);
        return false;
    }
    m_sis.setValue(QStringLiteral("Quem_Bloqueio"), cmbQuemBloqueio->currentIndex());
    if (!ui_common::VerificaCamposObrigatorios(this, &m_sis, s("gravar os parâmetros"))) return false;
    if (!core::SalvaDataSet(m_sis, QStringLiteral("Rirod_Default_"), true)) return false;
    cmbQuemBloqueio->setCurrentIndex(NivelBloqueio(m_sis.value(QStringLiteral("Quem_Bloqueio")).toInt()));
    return true;
}

void TForm_sistema::BtokClick()
{
    // A refused or failed save keeps the screen open with the change.
    if (!salvaLinha()) return;
    accept();
}

void TForm_sistema::BtgravaClick()
{
    if (m_sis.isEditing() && !salvaLinha()) return;
    if (QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr)
        if (auto* titulos = principal->findChild<QMenu*>(QStringLiteral("N6TitulosMenu")))
            titulos->menuAction()->setVisible(core::datamGer().usaSistemaCobrancaTitulos());
    if (auto* setor = core::datamGer().lookup(QStringLiteral("TSetor"))) {
        setor->close();
        setor->setDatabase(core::database());
        setor->open();
    }
    db::RecordSet& parametros = core::datamGer().qryParametros();
    if (parametros.isEditing()) core::GravaDataSet(parametros, {}, true);
    mostraNomeCliente();
    gravaParametros();
    painelParametros->atualiza();
}

void TForm_sistema::BtcancelClick()
{
    if (m_sis.isEditing()) m_sis.cancel();
    if (m_sis.isActive()) cmbQuemBloqueio->setCurrentIndex(NivelBloqueio(m_sis.value(QStringLiteral("Quem_Bloqueio")).toInt()));
    mostraNomeCliente();
}

void TForm_sistema::done(int resultado)
{
    if (!m_fechado) {
        m_fechado = true;
        ui::executa(this, [this] {
            // Layouts are the logged user's (none without a login).
            if (m_mostrado && !core::session().userCode.isEmpty())
                for (ui_common::Grid* g : m_grades) ui_common::GravaLayoutGrid(this, g);
            fechaConsultas();
            db::RecordSet& parametros = core::datamGer().qryParametros();
            if (parametros.isEditing()) parametros.cancel();
            if (m_sis.isEditing()) m_sis.cancel();
            if (core::ModoEdicaoPermissoes != m_modoEdicaoInicial)
                if (QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr)
                    ui_common::AplicaRegrasTela(principal);
        });
    }
    QDialog::done(resultado);
}

// --- pickers ---

void TForm_sistema::ChamaLan(QLineEdit* edit)
{
    edit->setFocus();
    editaLinha();
    const QString codigo = ui_common::escolheCodigo(QStringLiteral("IniciaLan"), edit->text());
    m_sis.setValue(edit->objectName(), codigo);
    edit->setFocus();
}

void TForm_sistema::ChamaSeletor(const ColunaSistema& c)
{
    const QString coluna = QLatin1String(c.coluna);
    editaLinha();
    const QString atual = m_sis.value(coluna).toString();
    const QString codigo = ui_common::escolheCodigo(QLatin1String(c.seletor), atual);
    m_sis.setValue(coluna, codigo);
    if (coluna == QLatin1String("Cli_Padrao")) mostraNomeCliente();
    if (QWidget* w = controle(coluna)) w->setFocus();
}

// --- component rules ---

void TForm_sistema::HabilitarComponentesClick()
{
    QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr;
    const bool ligado = core::ModoEdicaoPermissoes;
    AlternaEdicaoComponentes(principal, false);
    // Switching off closes the program: this screen goes first.
    if (ligado && !core::ModoEdicaoPermissoes) close();
}

// --- the panels' handlers ---

void TForm_sistema::GravarBloqueioClick() { painelBloqueios->GravarBloqueioClick(); }
void TForm_sistema::ExcluirBloqueioClick() { painelBloqueios->ExcluirBloqueioClick(); }
void TForm_sistema::GravarHistoricoClick() { painelHistorico->GravarHistoricoClick(); }
void TForm_sistema::ExcluirHistoricoClick() { painelHistorico->ExcluirHistoricoClick(); }
void TForm_sistema::ProjetosClick() { painelHistorico->ProjetosClick(); }
void TForm_sistema::RecalcularRateiosClick() { painelHistorico->RecalcularRateiosClick(); }
void TForm_sistema::CertificadoClick() { painelNovaLima->CertificadoClick(); }
QStringList& TForm_sistema::projetosSelecionados() { return painelHistorico->projetosSelecionados(); }

} // namespace lavrix::shell
