#include "expenses/screens/tfrm_nfse_importar.h"

#include "core/session.h"
#include "core/routines/localsettings.h"
#include "core/serviceregistry.h"
#include "expenses/rules/importacaonfse.h"
#include "invoices/nfse/nfseengine.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/progressocancelavel.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace lavrix::expenses {

namespace {

using ::lavrix::text::s;

const QString kSecaoImportacaoNFSe = QStringLiteral("DiretorioImpNFSEXML");
const QString kChaveImportacaoNFSe = QStringLiteral("Path");

template <class W>
W* nomeImportaNFSe(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

bool arquivoXmlNFSe(const QString& caminho) { return caminho.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive); }

} // namespace

ListaArquivosNFSe::ListaArquivosNFSe(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderLabels({s("Arquivo")});
    setRootIsDecorated(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    header()->setStretchLastSection(true);
}

void ListaArquivosNFSe::adicionaArquivos(const QList<QUrl>& urls)
{
    for (const QUrl& u : urls) {
        if (!u.isLocalFile()) continue;
        const QString caminho = QDir::toNativeSeparators(u.toLocalFile());
        if (!arquivoXmlNFSe(caminho)) continue;
        auto* item = new QTreeWidgetItem(this);
        item->setText(0, caminho);
    }
}

QStringList ListaArquivosNFSe::arquivos() const
{
    QStringList l;
    for (int i = 0; i < topLevelItemCount(); ++i) l << topLevelItem(i)->text(0);
    return l;
}

void ListaArquivosNFSe::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

void ListaArquivosNFSe::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

void ListaArquivosNFSe::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasUrls()) return;
    adicionaArquivos(e->mimeData()->urls());
    // Never a move: the dropped files stay where they are.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

TFrm_NFSe_Importar::TFrm_NFSe_Importar(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_NFSe_Importar"));
    setWindowTitle(s("Importador de NFSe"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = nomeImportaNFSe(new QTabWidget(this), "PageControl1");
    PageControl1->addTab(abaPadrao(), s("Importar XML forma padrão"));
    PageControl1->addTab(abaExplorer(), s("Importar XML pelo Windows Explorer"));
    raiz->addWidget(PageControl1);
    resize(640, 480);

    ui::conecta(btnDiretorio, &QPushButton::clicked, this, [this] {
        const QString pasta = ui::prompts().chooseFolder(s("Selecione o diretório onde estão os XML"), diretorio());
        if (!pasta.isEmpty()) mostraDiretorio(pasta);
    });
    ui::conecta(edtDiretorio, &QLineEdit::editingFinished, this, [this] { atualizaArquivos(); });
    ui::conecta(chkSelecionarTodos, &QCheckBox::clicked, this, [this] { chkSelecionarTodosClick(); });
    ui::conecta(btnImportarXML, &QPushButton::clicked, this, [this] { btnImportarXMLClick(); });
    ui::conecta(btnAbrirExplorer, &QPushButton::clicked, this, [this] { btnAbrirExplorerClick(); });
    ui::conecta(btnLimparLista, &QPushButton::clicked, this, [this] { btnLimparListaClick(); });
    ui::conecta(btnImportarXMLExplorer, &QPushButton::clicked, this, [this] { btnImportarXMLExplorerClick(); });
}

QWidget* TFrm_NFSe_Importar::abaPadrao()
{
    auto* aba = nomeImportaNFSe(new QWidget(this), "tsPadrao");
    auto* v = new QVBoxLayout(aba);
    v->addWidget(nomeImportaNFSe(new QLabel(s("Selecione o diretório onde estão os XML"), aba), "lblDiretorio"));
    auto* linha = new QHBoxLayout;
    edtDiretorio = nomeImportaNFSe(new QLineEdit(aba), "edtDiretorio");
    btnDiretorio = nomeImportaNFSe(new QPushButton(s("..."), aba), "btnDiretorio");
    btnDiretorio->setToolTip(s("Escolher o diretório"));
    linha->addWidget(edtDiretorio, 1);
    linha->addWidget(btnDiretorio);
    v->addLayout(linha);
    FileListBox1 = nomeImportaNFSe(new QListWidget(aba), "FileListBox1");
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->addWidget(FileListBox1, 1);
    auto* opcoes = new QHBoxLayout;
    chkSelecionarTodos = nomeImportaNFSe(new QCheckBox(s("Selecionar todos"), aba), "chkSelecionarTodos");
    chkImportarTXTSP = nomeImportaNFSe(new QCheckBox(s("Importar TXT da NFS-e de SP"), aba), "chkImportarTXTSP");
    btnImportarXML = nomeImportaNFSe(new QPushButton(s("Importar XML"), aba), "btnImportarXML");
    opcoes->addWidget(chkSelecionarTodos);
    opcoes->addWidget(chkImportarTXTSP);
    opcoes->addStretch(1);
    opcoes->addWidget(btnImportarXML);
    v->addLayout(opcoes);
    return aba;
}

QWidget* TFrm_NFSe_Importar::abaExplorer()
{
    auto* aba = nomeImportaNFSe(new QWidget(this), "tsExplorer");
    auto* v = new QVBoxLayout(aba);
    auto* botoes = new QHBoxLayout;
    btnAbrirExplorer = nomeImportaNFSe(new QPushButton(s("Abrir Windows Explorer"), aba), "btnAbrirExplorer");
    btnLimparLista = nomeImportaNFSe(new QPushButton(s("Limpar Lista de Arquivos"), aba), "btnLimparLista");
    botoes->addWidget(btnAbrirExplorer);
    botoes->addWidget(btnLimparLista);
    botoes->addStretch(1);
    v->addLayout(botoes);
    auto* rotulo = nomeImportaNFSe(new QLabel(s("Arraste e solte os arquivos XML no espaço abaixo. Apenas arquivos com extensão "
                                                ".XML serão copiados."),
                                              aba),
                                   "lblArraste");
    rotulo->setWordWrap(true);
    v->addWidget(rotulo);
    lvArquivos = nomeImportaNFSe(new ListaArquivosNFSe(aba), "lvArquivos");
    v->addWidget(lvArquivos, 1);
    auto* fim = new QHBoxLayout;
    fim->addStretch(1);
    btnImportarXMLExplorer = nomeImportaNFSe(new QPushButton(s("Importar XML"), aba), "btnImportarXMLExplorer");
    fim->addWidget(btnImportarXMLExplorer);
    v->addLayout(fim);
    return aba;
}

void TFrm_NFSe_Importar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    const QString lembrada = core::LeConfigLocal(kSecaoImportacaoNFSe, kChaveImportacaoNFSe).trimmed();
    mostraDiretorio(!lembrada.isEmpty() && QDir(lembrada).exists() ? lembrada : QCoreApplication::applicationDirPath());
    lvArquivos->clear();
}

void TFrm_NFSe_Importar::mostraDiretorio(const QString& pasta)
{
    edtDiretorio->setText(QDir::toNativeSeparators(pasta));
    atualizaArquivos();
}

QString TFrm_NFSe_Importar::diretorio() const { return QDir::fromNativeSeparators(edtDiretorio->text().trimmed()); }

void TFrm_NFSe_Importar::atualizaArquivos()
{
    FileListBox1->clear();
    const QDir d(diretorio());
    if (diretorio().isEmpty() || !d.exists()) return;
    QStringList nomes;
    for (const QString& n : d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (n.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) || n.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            nomes << n;
    FileListBox1->addItems(nomes);
}

void TFrm_NFSe_Importar::chkSelecionarTodosClick()
{
    if (chkSelecionarTodos->isChecked()) FileListBox1->selectAll();
}

void TFrm_NFSe_Importar::btnImportarXMLClick() { executaImportacao(); }

void TFrm_NFSe_Importar::btnAbrirExplorerClick() { ui_common::AbreComShell(diretorio(), this); }

void TFrm_NFSe_Importar::btnLimparListaClick() { lvArquivos->clear(); }

void TFrm_NFSe_Importar::btnImportarXMLExplorerClick()
{
    FileListBox1->clear();
    FileListBox1->addItems(lvArquivos->arquivos());
    FileListBox1->selectAll();
    m_modoExplorer = true;
    try {
        executaImportacao();
    } catch (...) {
        m_modoExplorer = false;
        throw;
    }
    m_modoExplorer = false;
}

void TFrm_NFSe_Importar::executaImportacao()
{
    QStringList selecionados;
    for (int i = 0; i < FileListBox1->count(); ++i)
        if (FileListBox1->item(i)->isSelected()) selecionados << FileListBox1->item(i)->text();
    if (selecionados.isEmpty()) {
        ui::showMessage(s("Nenhum arquivo XML selecionado !"));
        return;
    }
    const QDir pasta(diretorio());
    if (chkImportarTXTSP->isChecked() && !m_modoExplorer) {
        QStringList caminhos;
        for (const QString& n : selecionados) caminhos << pasta.filePath(n);
        m_convertidos = core::requireService<ConversaoTxtNFSeSP>().converte(caminhos, pasta.path());
        atualizaArquivos();
        selecionados.clear();
        for (int i = 0; i < FileListBox1->count(); ++i) {
            QListWidgetItem* item = FileListBox1->item(i);
            const bool convertido = m_convertidos.contains(item->text(), Qt::CaseInsensitive);
            item->setSelected(convertido);
            if (convertido) selecionados << item->text();
        }
    }
    QStringList arquivos;
    for (const QString& n : selecionados) arquivos << (m_modoExplorer ? QDir::fromNativeSeparators(n) : pasta.filePath(n));

    QList<invoices::DocumentoNFSe> documentos;
    try {
        documentos = CarregaDocumentosNFSe(arquivos);
    } catch (const invoices::ErroNFSe& e) {
        ui::error(QString::fromStdString(e.what()));
        return;
    }

    ContextoImportacaoNFSe ctx;
    if (invoices::NfseEngine* motor = core::service<invoices::NfseEngine>()) ctx.provedor = motor->configuracao.provedor;
    btnImportarXML->setEnabled(false);
    btnImportarXMLExplorer->setEnabled(false);
    const auto reabilita = [this] {
        btnImportarXML->setEnabled(true);
        btnImportarXMLExplorer->setEnabled(true);
    };
    ResultadoImportacaoNFSe r;
    try {
        db::Database db = core::database();
        ui::ProgressoCancelavel progresso(this, s("Importação"), s("Importando os documentos NFS-e..."));
        ctx.andamento = {[&](qint64 feitos, qint64 total) { progresso.avanca(feitos, total); },
                         [&] { return progresso.cancelado(); }};
        r = ImportarNFSe(db, documentos, ctx);
    } catch (...) {
        reabilita();
        throw;
    }
    if (r.cancelada) {
        ui::information(s("Importação cancelada. Nenhum documento foi importado."));
        reabilita();
        return;
    }
    if (r.interrompida) {
        if (!r.mensagemParada.isEmpty()) ui::warning(r.mensagemParada);
        reabilita();
        return;
    }
    if (r.advertencia)
        ui::warning(MensagemFinalImportacaoNFSe(r));
    else
        ui::information(MensagemFinalImportacaoNFSe(r));
    const QString resumo = ArquivoResumoImportacaoNFSe();
    if (GravaResumoImportacaoNFSe(resumo, ResumoImportacaoNFSe(r)))
        ui_common::AbreComShell(resumo, this);
    else
        ui::error(s("Não foi possível gravar o resumo da importação: ") + resumo);
    reabilita();
    if (!m_modoExplorer) core::GravaConfigLocal(kSecaoImportacaoNFSe, kChaveImportacaoNFSe, diretorio());
    accept();
}

} // namespace lavrix::expenses
