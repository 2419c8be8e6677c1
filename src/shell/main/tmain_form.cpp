#include "shell/main/tmain_form.h"

#include "platform/ui/prompt.h"
#include "shell/errors/tfrm_comunica_erro.h"
#include "shell/main/instalacao.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {
TMain_Form* g_instance = nullptr;

std::map<QString, TMain_Form::Fabrica>& fabricas()
{
    static std::map<QString, TMain_Form::Fabrica> f;
    return f;
}
} // namespace

TMain_Form* TMain_Form::instancia() { return g_instance; }

TMain_Form::TMain_Form(QWidget* parent) : QMainWindow(parent)
{
    g_instance = this;
    setObjectName(QStringLiteral("Main_Form"));
    setWindowTitle(QStringLiteral("Lavrix"));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(Qt::white);
    setCentralWidget(mdiArea);

    auto* back = new QWidget(mdiArea->viewport());
    auto* lay = new QVBoxLayout(back);
    imageLavrix = new QLabel(back);
    imageLavrix->setObjectName(QStringLiteral("imageLavrix"));
    imageLavrix->setAlignment(Qt::AlignCenter);
    ImagemCli = new QLabel(back);
    ImagemCli->setObjectName(QStringLiteral("ImagemCli"));
    ImagemCli->setAlignment(Qt::AlignCenter);
    ImagemCli->hide();
    Panel2 = new QWidget(back);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* pl = new QVBoxLayout(Panel2);
    lblCarregando = new QLabel(QStringLiteral("Aguarde, carregando os arquivos do sistema..."), Panel2);
    Prog = new QProgressBar(Panel2);
    Prog->setObjectName(QStringLiteral("Prog"));
    Prog->setRange(0, 100);
    pl->addWidget(lblCarregando);
    pl->addWidget(Prog);
    Panel2->hide();
    lay->addWidget(imageLavrix, 1);
    lay->addWidget(ImagemCli, 1);
    lay->addWidget(Panel2);

    filhas = new ChildWindows(mdiArea, this);
    connect(filhas, &ChildWindows::filhasMudaram, this, &TMain_Form::UpdateMenuItems);
}

TMain_Form::~TMain_Form()
{
    if (g_instance == this) g_instance = nullptr;
}

void TMain_Form::Progsta(int position)
{
    Prog->setValue(qBound(0, position, 100));
    Prog->repaint();
}

void TMain_Form::registraItemDeJanela(QAction* item)
{
    m_itensDeJanela << item;
    UpdateMenuItems();
}

void TMain_Form::UpdateMenuItems()
{
    const bool any = !mdiArea->subWindowList().isEmpty();
    for (QAction* a : m_itensDeJanela)
        if (a) a->setEnabled(any);
}

bool TMain_Form::PerguntaDecisao(const QString& sim, const QString& nao, const QString& pergunta)
{
    return ui::prompts().choose(QStringLiteral("Decisao"), pergunta, {sim, nao}, 0) == 0;
}

void TMain_Form::registraModulo(const QString& nome, Fabrica fabrica) { fabricas()[nome] = std::move(fabrica); }

const QStringList& TMain_Form::ordemDeCriacao()
{
    static const QStringList order{
        QStringLiteral("TAboutBox"), QStringLiteral("TDatam_Ger"), QStringLiteral("TForm_sistema"),
        QStringLiteral("TDatam_fin"), QStringLiteral("TForm_Libera"), QStringLiteral("TForm_entrFin"),
        QStringLiteral("TRel_Flux"), QStringLiteral("TForm_soma"), QStringLiteral("TForm_entrcad"),
        QStringLiteral("TForm_RelFat"), QStringLiteral("TD_Process"), QStringLiteral("TfrmCalendario"),
        QStringLiteral("TfrmExportaContaPR"), QStringLiteral("TfrmObservacaoFT"), QStringLiteral("TfrmSelAdvogados"),
        QStringLiteral("TfrmVinculoNF"), QStringLiteral("TfrmMeioDevolucao"), QStringLiteral("Tdm"),
        QStringLiteral("TfrmCopiaContrato"), QStringLiteral("TFrm_UsuarioLavweb"), QStringLiteral("TFrm_Dyses"),
        QStringLiteral("TfrmCustomizacaoUlmo"), QStringLiteral("TDmImportacaoWendal"), QStringLiteral("TForm_NFSe"),
        QStringLiteral("TFrm_ExecutaRelatorio"), QStringLiteral("TfrmWorkflowPastas"),
        QStringLiteral("TFrm_Agenda_MultiSelecao"), QStringLiteral("TDM_Pastas"),
        QStringLiteral("TfrmVinculo_Movimentacao_Ged"), QStringLiteral("TFrm_Seguranca"),
        QStringLiteral("TFrm_Perfil_Selecionar"), QStringLiteral("TFrm_Objeto_Valores"),
        QStringLiteral("TFrm_Novos_Parametros"), QStringLiteral("TFrm_cxGrid_Export"),
        QStringLiteral("TFrm_Cliente_Selecionar_Grupo"), QStringLiteral("TFrm_Vinculo_Rito_Setor"),
        QStringLiteral("TForm_GED_Pecas_Clone"), QStringLiteral("TfrmHistFasePasta"), QStringLiteral("TDM_Agenda"),
        QStringLiteral("TForm_entrada_Contato_Cliente")};
    return order;
}

void TMain_Form::criaModulos()
{
    for (const QString& nome : ordemDeCriacao()) {
        if (m_modulos.count(nome)) continue;
        auto it = fabricas().find(nome);
        if (it == fabricas().end() || !it->second) continue;
        QObject* m = it->second(this);
        if (!m) continue;
        if (!m->parent()) m->setParent(this);
        m_modulos[nome] = m;
        m_criados << nome;
    }
}

QObject* TMain_Form::modulo(const QString& nome) const
{
    auto it = m_modulos.find(nome);
    return it == m_modulos.end() ? nullptr : it->second;
}

void TMain_Form::TrataExcecao(QObject* sender, const std::exception& e)
{
    TFrm_Comunica_Erro::comunica(sender, e, QString());
    if (ReabrirSessao) {
        // The user switch restarts the user's work silently while the flag is set.
        if (auto* troca = findChild<QAbstractButton*>(QStringLiteral("SpeedButton11")); troca && troca->isEnabled())
            troca->click();
    }
    ReabrirSessao = false;
}

void TMain_Form::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TMain_Form::FormShow()
{
    carregaInstalacao();
    const Programa& p = programa();
    setWindowTitle(p.produto + QStringLiteral(" ") + p.versao);
    if (!p.logoCliente.isNull()) {
        ImagemCli->setPixmap(p.logoCliente);
        ImagemCli->show();
    }
    if (aoMostrarPrimeiraVez) aoMostrarPrimeiraVez(*this);
}

} // namespace lavrix::shell
