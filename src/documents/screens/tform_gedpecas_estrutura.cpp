// The structure tab of the template screen: the standard tree, the section
// and item commands with their editor, the ordering, the item documents and
// the variables list.
#include "core/session.h"
#include "documents/data/pecasdados.h"
#include "documents/screens/tform_ged_pecas_clone.h"
#include "documents/screens/tform_gedpecas.h"
#include "documents/screens/tform_pecas_variaveis.h"
#include "documents/screens/tformedit_pecas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/janelascompartilhadas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

constexpr int PapelChave = Qt::UserRole;
constexpr int PapelLinha = Qt::UserRole + 1;

} // namespace

QWidget* TForm_GedPecas::criaEstrutura()
{
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("tabEstrutura"));
    auto* h = new QHBoxLayout(w);
    auto* esquerda = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Estrutura Padrão"), w);
    esquerda->addWidget(titulo);
    esquerda->addWidget(criaBotoesUtilizar(w));
    arvPadrao = new QTreeWidget(w);
    arvPadrao->setObjectName(QStringLiteral("arvPadrao"));
    arvPadrao->setHeaderLabels({QStringLiteral("Seção"), QStringLiteral("Item - Peça"), QStringLiteral("Padrão"), QStringLiteral("Objeto"),
                                QStringLiteral("Doc. GED")});
    arvPadrao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The item's title takes what the other columns leave (half the tab
    // while the personalised tree shows beside it).
    arvPadrao->header()->setStretchLastSection(false);
    arvPadrao->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    arvPadrao->setColumnWidth(0, 120);
    arvPadrao->setColumnWidth(2, 55);
    arvPadrao->setColumnWidth(3, 70);
    arvPadrao->setColumnWidth(4, 100);
    esquerda->addWidget(arvPadrao, 1);
    h->addLayout(esquerda, 3);
    h->addWidget(criaPersonalizada(w), 2);

    auto* botoes = new QVBoxLayout;
    btnNovaSecao = botao(w, "btnNovaSecao", QStringLiteral("Nova seção"));
    btnEditarSecao = botao(w, "btnEditarSecao", QStringLiteral("Editar seção"));
    btnApagarSecao = botao(w, "btnApagarSecao", QStringLiteral("Apagar seção"));
    btnNovoItem = botao(w, "btnNovoItem", QStringLiteral("Novo item na seção"));
    btnEditarItem = botao(w, "btnEditarItem", QStringLiteral("Editar item na seção"));
    btnApagarItem = botao(w, "btnApagarItem", QStringLiteral("Apagar item na seção"));
    btnSubir = botao(w, "btnSubir", QStringLiteral("Subir"), QStringLiteral("Subir ordem de item selecionado"));
    btnDescer = botao(w, "btnDescer", QStringLiteral("Descer"), QStringLiteral("Descer ordem de item selecionado"));
    btnDocItem = botao(w, "btnDocItem", QStringLiteral("Adicionar/Editar DOC"), QStringLiteral("É possível escolher um DOC para cada item na seção."));
    btnListaCampos = botao(w, "btnListaCampos", QStringLiteral("Lista de campos"), QStringLiteral("Exibe lista de campos de mesclagem para Word"));
    btnVerModeloGeral = botao(w, "btnVerModeloGeral", QStringLiteral("Ver Modelo Geral"),
                              QStringLiteral("Visualizar peça modelo considerando todos os itens"));
    btnVerModeloPadrao = botao(w, "btnVerModeloPadrao", QStringLiteral("Ver Modelo Padrão"),
                               QStringLiteral("Visualizar peça modelo considerando itens padrão"));
    btnClonar = botao(w, "btnClonar", QStringLiteral("Clonar Outra Peça"), QStringLiteral("Seleciona uma Peça para Clonar Seção ou Item"));
    for (QPushButton* b : {btnNovaSecao, btnEditarSecao, btnApagarSecao, btnNovoItem, btnEditarItem, btnApagarItem, btnSubir, btnDescer,
                           btnDocItem, btnListaCampos, btnVerModeloGeral, btnVerModeloPadrao, btnClonar})
        botoes->addWidget(b);
    const char* nomesGeracao[] = {"btnGerarPadrao2", "btnPersonalizar2", "btnGerar2", "btnVoltarPadrao2"};
    const char* textosGeracao[] = {"Gerar Peça Padrão", "Personalizar Peça", "Gerar Peça", "Voltar Peça Padrão"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = botao(w, nomesGeracao[i], QString::fromUtf8(textosGeracao[i]));
        m_geracao << b;
        botoes->addWidget(b);
        const char* dicas[] = {"Gera peça utilizando estrutura padrão", "Exibe opções para personalizar peça",
                               "Gera peça utilizando estrutura personalizada", "Retorna opções para geração de Peça Padrão"};
        b->setToolTip(QString::fromUtf8(dicas[i]));
        if (i == 0) ui::conecta(b, &QPushButton::clicked, this, [this] { btGeraPecaPClick(); });
        else if (i == 1) ui::conecta(b, &QPushButton::clicked, this, [this] { btnPersonalizarClick(); });
        else if (i == 2) ui::conecta(b, &QPushButton::clicked, this, [this] { btGeraPecaClick(); });
        else ui::conecta(b, &QPushButton::clicked, this, [this] { btnVoltarPadraoClick(); });
    }
    botoes->addStretch();
    QPushButton* sair = botao(w, "btnSairEstrutura", QStringLiteral("&Sair"), QStringLiteral("Sair de Gerenciamento de Peças"));
    botoes->addWidget(sair);
    h->addLayout(botoes);

    ui::conecta(btnNovaSecao, &QPushButton::clicked, this, [this] { btnNovaSecaoClick(); });
    ui::conecta(btnEditarSecao, &QPushButton::clicked, this, [this] { btnEditarSecaoClick(); });
    ui::conecta(btnApagarSecao, &QPushButton::clicked, this, [this] { btnApagarSecaoClick(); });
    ui::conecta(btnNovoItem, &QPushButton::clicked, this, [this] { btnNovoItemClick(); });
    ui::conecta(btnEditarItem, &QPushButton::clicked, this, [this] { btnEditarItemClick(); });
    ui::conecta(btnApagarItem, &QPushButton::clicked, this, [this] { btnApagarItemClick(); });
    ui::conecta(btnSubir, &QPushButton::clicked, this, [this] { btnSubirClick(); });
    ui::conecta(btnDescer, &QPushButton::clicked, this, [this] { btnDescerClick(); });
    ui::conecta(btnDocItem, &QPushButton::clicked, this, [this] { btnDocItemClick(); });
    ui::conecta(btnListaCampos, &QPushButton::clicked, this, [this] { btnListaCamposClick(); });
    ui::conecta(btnVerModeloGeral, &QPushButton::clicked, this, [this] { btnVerModeloGeralClick(); });
    ui::conecta(btnVerModeloPadrao, &QPushButton::clicked, this, [this] { btnVerModeloPadraoClick(); });
    ui::conecta(btnClonar, &QPushButton::clicked, this, [this] { btnClonarClick(); });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
    return w;
}

void TForm_GedPecas::abreEstrutura()
{
    reabreLinhas(-1);
}

void TForm_GedPecas::reabreLinhas(qint64 chave)
{
    const int id = pecaAtual();
    EstadoTelaPecas e;
    e.gerenciador = m_gerenciador;
    e.podeEditar = m_podeEditar;
    e.temAtual = id > 0;
    e.personalizando = m_personalizando;
    const ControlesPecas c = ControlesTelaPecas(e);
    m_linhas = id > 0 ? EstruturaPadrao(core::database(), id, m_pastaDono, c.todos) : QList<LinhaEstrutura>();
    const QSignalBlocker b(arvPadrao);
    arvPadrao->clear();
    QHash<int, QTreeWidgetItem*> secoes;
    QTreeWidgetItem* alvo = nullptr;
    for (int i = 0; i < m_linhas.size(); ++i) {
        const LinhaEstrutura& l = m_linhas[i];
        QTreeWidgetItem* no = nullptr;
        if (!l.item()) {
            no = new QTreeWidgetItem(arvPadrao, {l.secao, QString(), l.padrao(), QString(), QString()});
            secoes.insert(l.peId, no);
        } else {
            QTreeWidgetItem* pai = secoes.value(l.peId);
            if (!pai) continue;
            no = new QTreeWidgetItem(pai, {QString(), l.ppDescricao, l.padrao(), l.ppObjeto, l.docGed});
        }
        no->setData(0, PapelChave, l.chave);
        no->setData(0, PapelLinha, i);
        if (l.chave == chave) alvo = no;
    }
    arvPadrao->expandAll();
    if (alvo) arvPadrao->setCurrentItem(alvo);
    else if (arvPadrao->topLevelItemCount() > 0) arvPadrao->setCurrentItem(arvPadrao->topLevelItem(0));
}

const LinhaEstrutura* TForm_GedPecas::linhaAtual() const
{
    QTreeWidgetItem* no = arvPadrao->currentItem();
    if (!no) return nullptr;
    const int i = no->data(0, PapelLinha).toInt();
    return i >= 0 && i < m_linhas.size() ? &m_linhas[i] : nullptr;
}

bool TForm_GedPecas::editorSecao(int idSecao, int ordem)
{
    TFormedit_pecas dlg(this);
    dlg.defineContexto(pecaAtual(), idSecao, 0);
    dlg.iniciaext(1, ordem);
    return dlg.exec() == QDialog::Accepted;
}

int TForm_GedPecas::editorItem(int tipo, int idItem, int idSecao, int ordem)
{
    TFormedit_pecas dlg(this);
    dlg.defineContexto(pecaAtual(), idSecao, idItem);
    dlg.iniciaext(tipo, ordem);
    dlg.exec();
    if (dlg.reabrirItem() > 0) m_reabrirItem = dlg.reabrirItem();
    return dlg.idItem();
}

void TForm_GedPecas::btnNovaSecaoClick()
{
    const int id = pecaAtual();
    if (id <= 0) return;
    const int ordem = RenumeraSecoes(core::database(), id);
    editorSecao(0, ordem);
    reabreLinhas(-1);
}

void TForm_GedPecas::btnEditarSecaoClick()
{
    const LinhaEstrutura* l = linhaAtual();
    if (!l) return;
    const int secao = l->peId;
    editorSecao(secao, l->ordemSecao);
    reabreLinhas(secao);
}

void TForm_GedPecas::btnApagarSecaoClick()
{
    const LinhaEstrutura* l = linhaAtual();
    if (!l) return;
    db::Database& db = core::database();
    const int secao = l->peId;
    if (!SecaoSemItens(db, secao)) {
        ui::information(QStringLiteral("Não é possível apagar Seção sem antes apagar os itens. "));
        return;
    }
    if (!ui::confirm(QStringLiteral("Apagar seção?"), QStringLiteral("Apagar"), ui::PromptKind::Warning)) return;
    ApagaSecaoPeca(db, secao);
    reabreLinhas(-1);
}

void TForm_GedPecas::btnNovoItemClick()
{
    const LinhaEstrutura* l = linhaAtual();
    if (!l) return;
    const int secao = l->peId;
    const int ordem = RenumeraItens(core::database(), secao);
    m_reabrirItem = 0;
    editorItem(2, 0, secao, ordem);
    if (m_reabrirItem > 0) {
        // The editor saved the new item to give it a further object: open it again.
        const int item = m_reabrirItem;
        m_reabrirItem = 0;
        const auto lido = LeItemPeca(core::database(), item);
        reabreLinhas(lido ? qint64(secao) * 10000 + lido->ordem : secao);
        editorItem(3, item, secao, lido ? lido->ordem : ordem);
        reabreLinhas(lido ? qint64(secao) * 10000 + lido->ordem : secao);
        return;
    }
    reabreLinhas(secao);
}

void TForm_GedPecas::btnEditarItemClick()
{
    const LinhaEstrutura* l = linhaAtual();
    if (!l || !l->item()) return;
    const qint64 chave = l->chave;
    const int secao = l->peId;
    editorItem(3, l->ppId, secao, l->ordemItem.toInt());
    reabreLinhas(chave);
}

void TForm_GedPecas::btnApagarItemClick()
{
    const LinhaEstrutura* l = linhaAtual();
    if (!l || !l->item()) return;
    const int secao = l->peId, item = l->ppId;
    if (!ui::confirm(QStringLiteral("Apagar item de seção?"), QStringLiteral("Apagar"), ui::PromptKind::Warning)) return;
    ApagaItemPeca(core::database(), item);
    reabreLinhas(secao);
}

void TForm_GedPecas::move(int passo)
{
    const LinhaEstrutura* l = linhaAtual();
    if (!l) return;
    db::Database& db = core::database();
    if (!l->item()) {
        const int secao = l->peId;
        MoveSecaoPeca(db, pecaAtual(), secao, passo);
        reabreLinhas(secao);
        return;
    }
    const int secao = l->peId, item = l->ppId;
    MoveItemPeca(db, secao, item, passo);
    const auto lido = LeItemPeca(db, item);
    reabreLinhas(lido ? qint64(secao) * 10000 + lido->ordem : secao);
}

void TForm_GedPecas::btnDocItemClick()
{
    const LinhaEstrutura* l = linhaAtual();
    if (!l || !l->item()) return;
    m_abriuDocumentoItem = true;
    ui_common::AbreGED(DonoItemPeca, QString::number(l->ppId));
}

void TForm_GedPecas::ativada()
{
    if (!m_abriuDocumentoItem || m_pecas.isEmpty() || m_linhas.isEmpty()) return;
    const LinhaEstrutura* l = linhaAtual();
    m_abriuDocumentoItem = false;
    if (!l || !l->item()) return;
    const int secao = l->peId, item = l->ppId;
    db::Database& db = core::database();
    SeparaDocumentosItem(db, secao, item);
    RenumeraItens(db, secao);
    const auto lido = LeItemPeca(db, item);
    reabreLinhas(lido ? qint64(secao) * 10000 + lido->ordem : secao);
}

void TForm_GedPecas::btnClonarClick()
{
    const int id = pecaAtual();
    if (id <= 0) return;
    {
        TForm_GED_Pecas_Clone dlg(id, this);
        dlg.exec();
    }
    reabreLinhas(-1);
    arvPadrao->collapseAll();
    pgcPecas->setCurrentWidget(tabEstrutura);
}

void TForm_GedPecas::btnListaCamposClick()
{
    auto* janela = new TForm_pecas_variaveis(this);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
}

} // namespace lavrix::documents
