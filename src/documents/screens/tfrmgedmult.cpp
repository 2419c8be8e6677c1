#include "documents/screens/tfrmgedmult.h"

#include "core/routines/verificacoes.h"
#include "documents/rules/insercaoged.h"
#include "documents/screens/paineisarrastoged.h"
#include "documents/screens/tfrm_perg_ged.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/janelascompartilhadas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

ListaArrastoGed* listaGedMult(QWidget* pai, const char* nome, const QString& primeira)
{
    auto* l = new ListaArrastoGed(QLatin1String(nome) == QLatin1String("lstMensagens"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setColumnCount(2);
    l->setHeaderLabels({primeira, QStringLiteral("Original filename")});
    l->setColumnHidden(1, true);
    l->header()->setStretchLastSection(true);
    return l;
}

void acrescentaGedMult(ListaArrastoGed* l, const QString& caminho, const QString& mapeado)
{
    auto* item = new QTreeWidgetItem(l, {caminho, mapeado});
    (void)item;
}

} // namespace

TFRmGedMult::TFRmGedMult(OperacoesGedMult operacoes, QWidget* parent) : QDialog(parent), m_op(std::move(operacoes))
{
    setObjectName(QStringLiteral("FRmGedMult"));
    setWindowTitle(QStringLiteral("Inserir Multiplos Arquivos no GED"));
    auto* h = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* texto = new QLabel(QStringLiteral("Abra um windows explorer, selecione múltiplos arquivos, arraste  e cole na lista ao lado."), this);
    texto->setObjectName(QStringLiteral("lblInstrucao"));
    texto->setWordWrap(true);
    texto->setFixedWidth(180);
    esquerda->addWidget(texto);
    btnInserirDados = new QPushButton(QStringLiteral("&Inserir Dados"), this);
    btnInserirDados->setObjectName(QStringLiteral("btnInserirDados"));
    chkCheckin = new QCheckBox(QStringLiteral("Fazer Check-In Automático."), this);
    chkCheckin->setObjectName(QStringLiteral("chkCheckin"));
    auto* limpar = new QPushButton(QStringLiteral("&Limpar lista"), this);
    limpar->setObjectName(QStringLiteral("btnLimpar"));
    auto* explorer = new QPushButton(QStringLiteral("&Abre W. Explorer"), this);
    explorer->setObjectName(QStringLiteral("btnExplorer"));
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("btnSair"));
    for (QWidget* w : {static_cast<QWidget*>(btnInserirDados), static_cast<QWidget*>(chkCheckin), static_cast<QWidget*>(limpar),
                       static_cast<QWidget*>(explorer)})
        esquerda->addWidget(w);
    esquerda->addStretch();
    esquerda->addWidget(sair);
    h->addLayout(esquerda);
    auto* listas = new QVBoxLayout;
    lstArquivos = listaGedMult(this, "lstArquivos", QStringLiteral("Arquivo"));
    lstMensagens = listaGedMult(this, "lstMensagens", QStringLiteral("Mensagem"));
    listas->addWidget(lstArquivos, 2);
    listas->addWidget(lstMensagens, 1);
    h->addLayout(listas, 1);
    resize(780, 460);

    lstArquivos->aoSoltar = [this](const ArrastoGed& a) { soltaArquivos(a); };
    lstMensagens->aoSoltar = [this](const ArrastoGed& a) { soltaMensagens(a); };
    ui::conecta(btnInserirDados, &QPushButton::clicked, this, [this] { InserirDados(); });
    ui::conecta(limpar, &QPushButton::clicked, this, [this] { limpa(); });
    ui::conecta(explorer, &QPushButton::clicked, this, [] { ui_common::ExecutaArquivo(QDir::homePath()); });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
    atualizaBotoes();
}

void TFRmGedMult::soltaArquivos(const ArrastoGed& a)
{
    const bool mapeados = !a.nomesMapeados.isEmpty();
    for (int i = 0; i < a.arquivos.size(); ++i) acrescentaGedMult(lstArquivos, a.arquivos[i], mapeados ? a.nomesMapeados[i] : QString());
    lstArquivos->setColumnHidden(1, !mapeados);
    if (mapeados) lstArquivos->setColumnWidth(0, qMax(100, lstArquivos->width() - 100));
    atualizaBotoes();
}

void TFRmGedMult::soltaMensagens(const ArrastoGed& a)
{
    for (const QByteArray& m : a.mensagens) {
        const QString caminho = m_op.gravaMensagem ? m_op.gravaMensagem(m) : QString();
        if (!caminho.isEmpty()) acrescentaGedMult(lstMensagens, caminho, QString());
    }
    // A message file dropped here is taken as it is.
    for (const QString& c : a.arquivos) acrescentaGedMult(lstMensagens, c, QString());
    atualizaBotoes();
}

void TFRmGedMult::atualizaBotoes()
{
    const bool linhas = lstArquivos->topLevelItemCount() + lstMensagens->topLevelItemCount() > 0;
    btnInserirDados->setEnabled(linhas);
    chkCheckin->setEnabled(linhas);
}

void TFRmGedMult::limpa()
{
    lstArquivos->clear();
    lstMensagens->clear();
    atualizaBotoes();
}

bool TFRmGedMult::insereLista(ListaArrastoGed* lista, const QString& resposta)
{
    QStringList caminhos, vazios;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) caminhos << lista->topLevelItem(i)->text(0);
    for (const QString& c : caminhos)
        if (ArquivoVazioGed(c)) vazios << c;
    if (!vazios.isEmpty()) {
        ui::warning(AvisoArquivosVaziosGed(vazios));
        return false;
    }
    for (const QString& c : caminhos) {
        const int id = m_op.insere(c);
        // The row checked in is the one this save returned (never another
        // user's newer row), and none when the save linked a stored document.
        if (chkCheckin->isChecked() && id > 0 && m_op.checkin) m_op.checkin(id, resposta == QLatin1String("11"));
    }
    return true;
}

void TFRmGedMult::InserirDados()
{
    if (lstArquivos->topLevelItemCount() + lstMensagens->topLevelItemCount() == 0) return;
    const QString resposta = Confirmaop(this, QStringLiteral("Os Arquivos serão inseridos no GED. Confirma?"));
    if (resposta == QLatin1String("00")) return;
    if (m_op.inicio) m_op.inicio();
    bool completo = false;
    try {
        completo = insereLista(lstArquivos, resposta) && insereLista(lstMensagens, resposta);
    } catch (...) {
        if (m_op.fim) m_op.fim();
        throw;
    }
    if (m_op.fim) m_op.fim();
    if (completo) limpa();
}

void TFRmGedMult::reject()
{
    close();
}

void TFRmGedMult::closeEvent(QCloseEvent* e)
{
    if (lstArquivos->topLevelItemCount() + lstMensagens->topLevelItemCount() > 0
        && !core::Confirma(QStringLiteral("Há itens não enviados para o GED. Deseja realmente sair?"))) {
        e->ignore();
        return;
    }
    e->accept();
    QDialog::reject();
}

} // namespace lavrix::documents
