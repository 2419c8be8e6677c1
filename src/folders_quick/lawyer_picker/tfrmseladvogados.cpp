#include "folders_quick/lawyer_picker/tfrmseladvogados.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "folders_quick/parties/telasparties.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lavrix::folders_quick {

namespace {

using ui_common::botao;

QListWidget* listaSeladvogados(QWidget* pai, const char* nome)
{
    auto* l = new QListWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

} // namespace

TfrmSelAdvogados::TfrmSelAdvogados(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelAdvogados"));
    setWindowTitle(QStringLiteral("Seleção de Advogados"));
    resize(760, 460);

    lstEscolhidos = listaSeladvogados(this, "lstEscolhidos");
    lstCandidatos = listaSeladvogados(this, "lstCandidatos");
    edtData = new QLineEdit(this);
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setInputMask(QStringLiteral("99/99/9999;_"));
    edtData->setText(TextoDataAdvogado(QDate::currentDate()));
    btnAdicionar = botao(this, "btnAdicionar", QStringLiteral("Adicionar registros selecionados"));
    btnAdicionarTodos = botao(this, "btnAdicionarTodos", QStringLiteral("Adicionar todos os registros"));
    btnRemover = botao(this, "btnRemover", QStringLiteral("Remover registros selecionados"));
    btnRemoverTodos = botao(this, "btnRemoverTodos", QStringLiteral("Remover todos os registros"));
    btnOk = botao(this, "btnOk", QStringLiteral("Ok"));
    btnCancelar = botao(this, "btnCancelar", QStringLiteral("Cancelar"));

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Selecionados"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Disponíveis"), this), 0, 2);
    g->addWidget(lstEscolhidos, 1, 0);
    auto* meio = new QVBoxLayout;
    meio->addWidget(new QLabel(QStringLiteral("Data"), this));
    meio->addWidget(edtData);
    for (QPushButton* b : {btnAdicionar, btnAdicionarTodos, btnRemover, btnRemoverTodos}) meio->addWidget(b);
    meio->addStretch();
    g->addLayout(meio, 1, 1);
    g->addWidget(lstCandidatos, 1, 2);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnOk);
    rodape->addWidget(btnCancelar);
    g->addLayout(rodape, 2, 0, 1, 3);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);

    ui::conecta(btnAdicionar, &QPushButton::clicked, this, [this] { AdicionarSelecionados(); });
    ui::conecta(btnAdicionarTodos, &QPushButton::clicked, this, [this] { AdicionarTodos(); });
    ui::conecta(btnRemover, &QPushButton::clicked, this, [this] { RemoverSelecionados(); });
    ui::conecta(btnRemoverTodos, &QPushButton::clicked, this, [this] { RemoverTodos(); });
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
}

void TfrmSelAdvogados::prepara(bool estagiarios, bool correspondentes, const QString& tabela, const QString& pasta)
{
    QString titulo = estagiarios ? QStringLiteral("Seleção de Advogados Estagiários") : QStringLiteral("Seleção de Advogados");
    if (correspondentes) titulo += QStringLiteral(" Correspondentes");
    setWindowTitle(titulo);

    db::Database db = core::database();
    const VinculosPasta v = LeVinculosPasta(db, tabela, pasta, correspondentes);
    m_escolhidos.clear();
    lstEscolhidos->clear();
    for (const EntradaAdvogado& e : v.entradas) acrescenta(e);
    m_listados = v.ids;
    m_candidatos = CandidatosAdvogados(db, core::datamGer().instalacao(), estagiarios, correspondentes);
    lstCandidatos->clear();
    for (const CandidatoAdvogado& c : m_candidatos) lstCandidatos->addItem(c.nome);
    m_tabela = tabela;
    m_pasta = pasta;
    ui_common::DesabilitaMinimizar(this);
}

void TfrmSelAdvogados::Inicia(bool estagiarios, bool correspondentes, const QString& tabela, const QString& pasta)
{
    prepara(estagiarios, correspondentes, tabela, pasta);
    exec();
}

bool TfrmSelAdvogados::AlreadyExists(const QString& rotulo) const
{
    return std::any_of(m_escolhidos.begin(), m_escolhidos.end(), [&](const EntradaAdvogado& e) { return e.rotulo == rotulo; });
}

void TfrmSelAdvogados::acrescenta(const EntradaAdvogado& e)
{
    m_escolhidos.append(e);
    lstEscolhidos->addItem(e.rotulo);
}

void TfrmSelAdvogados::adiciona(const QList<int>& linhas)
{
    const QDate d = DataDoTexto(edtData->text());
    if (!d.isValid()) {
        // A date the database could not take is refused here, not at "Ok".
        ui::warning(QStringLiteral("Data inválida!"));
        edtData->setFocus();
        return;
    }
    const QString data = TextoDataAdvogado(d);
    for (int i : linhas) {
        const CandidatoAdvogado& c = m_candidatos.at(i);
        const QString rotulo = RotuloAdvogado(c.nome, data);
        if (AlreadyExists(rotulo)) continue;
        acrescenta({rotulo, c.codigo, data});
    }
}

void TfrmSelAdvogados::AdicionarSelecionados()
{
    QList<int> linhas;
    for (int i = 0; i < lstCandidatos->count(); ++i)
        if (lstCandidatos->item(i)->isSelected()) linhas << i;
    adiciona(linhas);
}

void TfrmSelAdvogados::AdicionarTodos()
{
    QList<int> linhas;
    for (int i = 0; i < lstCandidatos->count(); ++i) linhas << i;
    adiciona(linhas);
}

void TfrmSelAdvogados::RemoverSelecionados()
{
    for (int i = lstEscolhidos->count() - 1; i >= 0; --i) {
        if (!lstEscolhidos->item(i)->isSelected()) continue;
        delete lstEscolhidos->takeItem(i);
        m_escolhidos.removeAt(i);
    }
}

void TfrmSelAdvogados::RemoverTodos()
{
    lstEscolhidos->clear();
    m_escolhidos.clear();
}

void TfrmSelAdvogados::OkClick()
{
    // A failure reaches the error dialog and the dialog stays open with
    // the folder's links as they were.
    db::Database db = core::database();
    GravaVinculosPasta(db, m_tabela, m_pasta, m_listados, m_escolhidos);
    accept();
}

void registraTelaSelAdvogados()
{
    ui_common::registerScreen(QStringLiteral("TfrmSelAdvogados"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TfrmSelAdvogados(parent);
    });
}

} // namespace lavrix::folders_quick
