#pragma once
// The unit registry's control helpers and item lists, shared by the
// window's files: a caption, an edit, a check box and a drop-down bound to
// a column, a titled group, a table view, a row of buttons, and the NFS-e
// item lists of its drop-downs.
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "registries/rules/tabelasnfse.h"
#include "registries/screens/coderegistryscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <initializer_list>

namespace lavrix::registries::unidade_tela {

inline const QString kTela = QStringLiteral("Cadastros\\Listagem de Unidades");
inline const QString kAtencao = QStringLiteral("** ATENÇÃO **");
inline const QString kSecaoCertificado = QStringLiteral("CertificadoLocal");

using Itens = TabelaNfse;

inline const Itens& kNaturezaPadrao = NaturezaOperacaoPadrao();
inline const Itens& kNaturezaLista2 = NaturezaOperacaoLista2();
inline const Itens& kNaturezaSP = NaturezaOperacaoSaoPaulo();
inline const Itens& kNaturezaDSF = NaturezaOperacaoIssdsf();
inline const Itens& kRegimePadrao = RegimeTributacaoPadrao();
inline const Itens& kRegimeDSF = RegimeTributacaoIssdsf();
inline const Itens& kOptanteSP = OptanteSimplesSaoPaulo();
inline const Itens kSimNao{{1, "Sim"}, {2, "Não"}};
inline const Itens kTipoRps{{1, "RPS -Recibo Provisório de Serviços"}, {2, "RPS - Nota Fiscal Conjugada (mista)"}, {3, "Cupom"}};

inline QLabel* rotulo(QWidget* parent, const QString& texto, const QString& nome = {})
{
    auto* l = new QLabel(texto, parent);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

inline QLineEdit* edit(QWidget* parent, const QString& nome, db::RecordSet* rs, const QString& campo, int tamanho = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    if (tamanho > 0) e->setMaxLength(tamanho);
    if (rs) db::bindEdit(e, rs, campo);
    return e;
}

inline QCheckBox* caixa(QWidget* parent, const QString& nome, const QString& texto, db::RecordSet* rs, const QString& campo)
{
    auto* c = new QCheckBox(texto, parent);
    c->setObjectName(nome);
    db::bindCheckBox(c, rs, campo, 1, 0);
    return c;
}

inline QComboBox* combo(QWidget* parent, const QString& nome, const Itens& itens, db::RecordSet* rs, const QString& campo)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    for (const auto& [valor, texto] : itens) c->addItem(QString::fromUtf8(texto), valor);
    db::bindComboBox(c, rs, campo);
    return c;
}

// A titled group holding one drop-down over a column.
inline QGroupBox* grupo(QWidget* parent, const QString& nome, const QString& titulo, QComboBox* c)
{
    auto* g = new QGroupBox(titulo, parent);
    g->setObjectName(nome);
    auto* l = new QVBoxLayout(g);
    c->setParent(g);
    l->addWidget(c);
    return g;
}

inline QTableView* tabela(QWidget* parent, const QString& nome, db::RecordSet* rs, const QStringList& colunas)
{
    auto* t = new QTableView(parent);
    t->setObjectName(nome);
    db::bindView(t, rs, colunas);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    return t;
}

// A left-aligned row of push buttons, each stored where the screen keeps it.
struct Botao {
    QPushButton** alvo;
    const char* nome;
    const char* texto;
};
inline QHBoxLayout* linhaBotoes(QWidget* parent, std::initializer_list<Botao> botoes)
{
    auto* linha = new QHBoxLayout;
    for (const Botao& b : botoes) {
        *b.alvo = criaBotao(parent, QLatin1String(b.nome), QString::fromUtf8(b.texto));
        linha->addWidget(*b.alvo);
    }
    linha->addStretch(1);
    return linha;
}

// Refills a bound drop-down's items and shows the field again.
inline void reexibe(QComboBox* c)
{
    if (db::FieldLink* l = db::FieldLink::of(c)) l->refresh();
}

} // namespace lavrix::registries::unidade_tela
