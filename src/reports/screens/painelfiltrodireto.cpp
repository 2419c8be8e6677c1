/*
 * Builds a direct filter panel whose condition lines live in m_construtor, with the list widget as
 * a mere view of them. The buttons change the builder and then call mostraLinhas to redraw it;
 * adding a condition or a parenthesis also empties the entry controls through reinicia.
 * defineCampos has to supply the fields before a condition can be added, since the row of C_Campo
 * is handed to the builder together with m_campos. The screen reads the ordering and display
 * choices back through ordenarPor and exibicao.
 */
#include "reports/screens/painelfiltrodireto.h"

#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "reports/screens/montadorfiltros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::reports {

PainelFiltroDireto::PainelFiltroDireto(const NomesFiltroDireto& nomes, QWidget* parent) : QWidget(parent), m_nomes(nomes)
{
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    // Returns a plain QWidget, so callers cast back to the type they have just created, which
    // makes the static_cast valid.
    const auto nomeia = [](QWidget* w, const QString& n) {
        w->setObjectName(n);
        return w;
    };
    g->addWidget(new QLabel(QStringLiteral("Campo"), this), 0, 0);
    C_Campo = static_cast<QComboBox*>(nomeia(new QComboBox(this), nomes.campo));
    g->addWidget(C_Campo, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Operador"), this), 0, 1);
    C_oper = static_cast<QComboBox*>(nomeia(new QComboBox(this), nomes.operador));
    C_oper->addItems(textosOperadores());
    C_oper->setCurrentIndex(-1);
    g->addWidget(C_oper, 1, 1);
    chbNao = static_cast<QCheckBox*>(nomeia(new QCheckBox(QStringLiteral("não"), this), nomes.nao));
    g->addWidget(chbNao, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Valor"), this), 0, 3);
    auto* valores = new QHBoxLayout;
    C_valor = static_cast<QLineEdit*>(nomeia(new QLineEdit(this), nomes.valor1));
    lblE = new QLabel(QStringLiteral("e"), this);
    c_v2 = static_cast<QLineEdit*>(nomeia(new QLineEdit(this), nomes.valor2));
    valores->addWidget(C_valor);
    valores->addWidget(lblE);
    valores->addWidget(c_v2);
    valores->addStretch();
    g->addLayout(valores, 1, 3);
    c_tipo = new QGroupBox(this);
    c_tipo->setObjectName(nomes.tipo);
    c_tipo->setProperty("tipoFiltro", QStringLiteral("TRadioGroup"));
    auto* tl = new QHBoxLayout(c_tipo);
    tl->addWidget(new QRadioButton(QStringLiteral("E"), c_tipo));
    tl->addWidget(new QRadioButton(QStringLiteral("OU"), c_tipo));
    // Needs both buttons in place: index 0 is "E" and index 1 is "OU", the order ou() relies on.
    marcaRadio(c_tipo, 0);
    g->addWidget(c_tipo, 1, 4);

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const QString& nome, const QString& texto, auto acao) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        ui::conecta(b, &QPushButton::clicked, this, acao);
        botoes->addWidget(b);
    };
    botao(nomes.abre, QStringLiteral("("), [this] {
        // An opening parenthesis carries the chosen connective, while a closing one takes none.
        // Both then reset the entry, so values typed but not yet added are dropped.
        m_construtor.abreParentese(ou());
        mostraLinhas();
        reinicia();
    });
    botao(nomes.fecha, QStringLiteral(")"), [this] {
        m_construtor.fechaParentese();
        mostraLinhas();
        reinicia();
    });
    botao(nomes.adicionar, QStringLiteral("Adicionar"), [this] { btnAdicionarClick(); });
    botao(nomes.remover, QStringLiteral("Remover"), [this] { btnRemoverClick(); });
    botao(nomes.limpar, QStringLiteral("Limpar"), [this] { limpa(); });
    botoes->addStretch();
    v->addLayout(botoes);
    lstDescritivo = new QListWidget(this);
    lstDescritivo->setObjectName(nomes.descritivo);
    v->addWidget(lstDescritivo, 1);
    auto* ordem = new QHBoxLayout;
    ordem->addWidget(new QLabel(QStringLiteral("Ordenar por:"), this));
    cbxOrdena = static_cast<QComboBox*>(nomeia(new QComboBox(this), nomes.ordena));
    ordem->addWidget(cbxOrdena, 1);
    v->addLayout(ordem);
    // The display group is created just for panels that name it; exibicao tests the pointer before
    // reading it.
    if (!nomes.exibicao.isEmpty()) {
        rdgExibe = new QGroupBox(this);
        rdgExibe->setObjectName(nomes.exibicao);
        rdgExibe->setProperty("tipoFiltro", QStringLiteral("TRadioGroup"));
        auto* el = new QVBoxLayout(rdgExibe);
        el->addWidget(new QRadioButton(QStringLiteral("Exibir todos os registros, respeitando o filtro"), rdgExibe));
        el->addWidget(new QRadioButton(QStringLiteral("Exibir somente os registros que respeitem o filtro"), rdgExibe));
        marcaRadio(rdgExibe, 0);
        v->addWidget(rdgExibe);
    }
    ui::conecta(C_oper, &QComboBox::currentIndexChanged, this, [this] { AjustaValores(); });
    // The operator was set to -1 before the connection was made, so the second value has to be
    // hidden by hand at the start.
    AjustaValores();
}

// The early return keeps a second call from appending the operator again. It goes at the end of
// the box, so the rows of the existing operators, "Entre" among them, do not move.
void PainelFiltroDireto::habilitaExiste()
{
    if (m_construtor.permiteExiste()) return;
    m_construtor.setPermiteExiste(true);
    C_oper->addItem(textosOperadoresExiste().last());
    C_oper->setCurrentIndex(-1);
}

// Swaps the fields on offer and clears both selections; lines already in the builder stay.
// cbxOrdena is filled from the orderable fields alone, so its row is no index into m_campos, and
// ordenarPor searches by label instead.
void PainelFiltroDireto::defineCampos(const QList<TFiltro>& campos)
{
    m_campos = campos;
    C_Campo->clear();
    C_Campo->addItems(rotulosCampos(campos));
    C_Campo->setCurrentIndex(-1);
    cbxOrdena->clear();
    cbxOrdena->addItems(rotulosOrdenaveis(campos));
    cbxOrdena->setCurrentIndex(-1);
}

// With neither button checked radioMarcado gives -1, which counts as "E".
bool PainelFiltroDireto::ou() const { return radioMarcado(c_tipo) == 1; }

void PainelFiltroDireto::AjustaValores()
{
    // Compares a row with an enumeration value, so the order of textosOperadores must follow
    // OperadorFiltro.
    const bool entre = C_oper->currentIndex() == int(OperadorFiltro::Entre);
    c_v2->setVisible(entre);
    lblE->setVisible(entre);
    // The first edit narrows from 156 to 68 pixels to leave room for "e" and the second edit.
    C_valor->setFixedWidth(entre ? 68 : 156);
}

void PainelFiltroDireto::btnAdicionarClick()
{
    PedidoCondicao p;
    p.campo = C_Campo->currentIndex();
    p.operador = C_oper->currentIndex();
    p.nao = chbNao->isChecked();
    p.valor1 = C_valor->text();
    p.valor2 = c_v2->text();
    p.ou = ou();
    // The builder decides whether the condition is accepted. On refusal the entry stays as typed
    // and the focus goes to the control it names, with the first value as the fallback.
    const ResultadoCondicao r = m_construtor.adiciona(m_campos, p);
    if (!r.ok()) {
        ui::warning(r.mensagem);
        using Foco = ResultadoCondicao::Foco;
        QWidget* foco = r.foco == Foco::Campo ? static_cast<QWidget*>(C_Campo)
                        : r.foco == Foco::Operador ? static_cast<QWidget*>(C_oper)
                        : r.foco == Foco::Valor2 ? static_cast<QWidget*>(c_v2)
                                                 : static_cast<QWidget*>(C_valor);
        foco->setFocus();
        return;
    }
    mostraLinhas();
    reinicia();
}

void PainelFiltroDireto::btnRemoverClick()
{
    // The row shown is the builder's line index, or -1 when none is selected.
    m_construtor.remove(lstDescritivo->currentRow());
    mostraLinhas();
}

// Empties the lines but keeps what is in the entry controls, unlike reinicia, which does the
// reverse.
void PainelFiltroDireto::limpa()
{
    m_construtor.limpa();
    mostraLinhas();
}

// The rows are redrawn from the builder's own descriptions, not from the lines passed in.
void PainelFiltroDireto::restaura(const QList<core::LinhaFiltroDireto>& linhas)
{
    m_construtor.restaura(linhas);
    mostraLinhas();
}

void PainelFiltroDireto::mostraLinhas()
{
    lstDescritivo->clear();
    lstDescritivo->addItems(m_construtor.descricoes());
}

void PainelFiltroDireto::reinicia()
{
    C_Campo->setCurrentIndex(-1);
    // If an operator was chosen, this change fires AjustaValores, which hides the second value
    // again. The connective is left alone and carries over to the next condition.
    C_oper->setCurrentIndex(-1);
    C_valor->clear();
    c_v2->clear();
    chbNao->setChecked(false);
}

QString PainelFiltroDireto::textoOrdenarPor() const { return cbxOrdena->currentIndex() < 0 ? QString() : cbxOrdena->currentText(); }

// Turns the chosen label into the field's name. If two orderable fields share a label the first
// one wins, and an unmatched label gives an empty string.
QString PainelFiltroDireto::ordenarPor() const
{
    const QString t = textoOrdenarPor();
    for (const TFiltro& f : m_campos)
        if (f.Ordenavel && f.Rotulo == t) return f.NomeCampo;
    return {};
}

// No group, or a group with nothing checked (-1 raised to 0), counts as choice 0, which shows all
// records.
int PainelFiltroDireto::exibicao() const { return rdgExibe ? std::max(0, radioMarcado(rdgExibe)) : 0; }

} // namespace lavrix::reports
