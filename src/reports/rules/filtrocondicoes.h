#pragma once
// The condition builder of the statistics screen's ten "Filtros diretos"
// tabs (uniFiltroCondicoes): the tab's field catalogue and the field,
// ordering and grouping lists made from it, the addition of a line from the
// tab's controls (checks, connector, values by kind, description), removal,
// clearing, the operator's effect on the value edits, the structure check of
// a tab's lines and the picker a caption opens. Keeps no state: the screen
// owns the catalogues and lists and passes them in.
#include "reports/data/catalogos.h"
#include "reports/rules/legendascatalogos.h"
#include "reports/rules/linhacondicao.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::reports {

// The ten tabs.
enum class AbaEstatistica {
    Pastas, Movimentacoes, Objetos, Distribuicoes, Litisconsortes, NaoClientes,
    Prazos, Produtos, Trabalhista, Pareceres,
};
const QList<AbaEstatistica>& abasEstatistica();

struct DadosAbaEstatistica {
    QString visao;  // the view or table the tab's lines are tested on
    QString alias;  // how the statements qualify the tab's columns
    QString nome;   // the tab's name in the test's error message
};
DadosAbaEstatistica dadosAba(AbaEstatistica aba);

// The fields of the tab's dataset, in the dataset's order: the statistics
// folder view and the deadlines, or the report view of the tab.
QList<CampoCatalogo> camposDaAba(AbaEstatistica aba);

// The report view whose caption rules apply to the tab's fields (the
// folders' for the statistics folder view and the deadlines).
VisaoRelatorio visaoDaAba(AbaEstatistica aba);

// One entry of a tab's catalogue (TFiltros).
struct TFiltros {
    QString NomeCampo;
    QString Rotulo;
    TipoFiltro Tipo = TipoFiltro::Texto;
    bool Ordenavel = false;
};
using CatalogoFiltros = QList<TFiltros>;

// What the loading needs of the installation.
struct AjusteCargaCampos {
    bool merrow = false;      // PerfilInstalacao "Merrow"
    QString camposConfig[3];  // CampoConfig1Nome .. CampoConfig3Nome
};

// From the report data module's caption settings (TdmRelatorios::ajustesDaSessao).
AjusteCargaCampos ajusteCargaCampos(const AjustesLegendas& ajustes);

struct CargaCampos {
    CatalogoFiltros catalogo;  // sorted by caption
    QStringList campos;        // the field combo's captions, in catalogue order
    QStringList ordenacao;     // the orderable captions
    QStringList avisos;        // "Erro ao carregar a linha ..." per unreadable field
};

// CarregaCampos: the catalogue of a dataset's fields (their captions
// rewritten first for Merrow, by the tax firm's word table; Config1..3 by the
// configured names; Merrow's "Situação do Processo" and "Contingência" in the
// catalogue only), sorted by caption byte by byte. The computed corrected
// values (NULL in the views) are left out of a condition catalogue; the
// grouping catalogue keeps every field. A field whose name is not
// a column of a view warns "Erro ao carregar a linha " + index + " - " +
// caption and keeps its name and caption. campos may have its captions
// rewritten in place (the dataset's own captions, as every later reader sees
// them).
CargaCampos CarregaCampos(QList<CampoCatalogo>& campos, VisaoRelatorio visao, const AjusteCargaCampos& ajuste);
// CarregaCamposAgrupamento: the same catalogue (no rewriting of its own;
// field numbers 1 to n in the warnings), whose captions make the grouping list.
CargaCampos CarregaCamposAgrupamento(const QList<CampoCatalogo>& campos, const AjusteCargaCampos& ajuste);
// OrdenaFiltros: sorts the range [primeiro, ultimo] by caption, byte order.
void OrdenaFiltros(CatalogoFiltros& catalogo, int primeiro, int ultimo);

// What the tab's controls hold when a line is added.
struct EntradaCondicao {
    // "(" or ")" for the parenthesis buttons; empty for a condition.
    QString tipo;
    int campo = -1;     // field combo's index into the catalogue
    int operador = -1;  // operator combo's index
    bool nao = false;
    QString valor1;
    QString valor2;
    int conector = 0;   // 0 "E", 1 "OU"
};

struct ResultadoCondicaoEstatistica {
    enum class Estado { Adicionada, Aviso, Recusada };
    enum class Foco { Nenhum, Campo, Operador, Valor1, Valor2 };
    Estado estado = Estado::Adicionada;
    QString aviso;
    Foco foco = Foco::Nenhum;
    // The value edits' texts after the call: a number's points removed and
    // its comma made a point; both emptied after an addition.
    QString valor1;
    QString valor2;
    // After an addition the controls are reset (no field, no operator, "não"
    // unchecked).
    bool limpaControles() const { return estado == Estado::Adicionada; }
};

// AdicionaCondicao: adds one line to lista, or tells why not (nothing
// changed then).
ResultadoCondicaoEstatistica AdicionaCondicao(const EntradaCondicao& entrada, const CatalogoFiltros& catalogo,
                                   ListaCondicoes& lista);
// RemoveCondicao: the line at indice (none selected: -1, nothing removed).
void RemoveCondicao(ListaCondicoes& lista, int indice);
// LimpaCondicoes.
void LimpaCondicoes(ListaCondicoes& lista);

// AjustaOperador: the second value edit and its label are shown for "está
// entre" alone, the first edit 68 wide then, else 156.
struct AjusteOperador {
    bool segundoValorVisivel = false;
    int larguraValor1 = 156;
};
AjusteOperador AjustaOperador(int operador);

// The lines form one expression: parentheses balanced, no empty pair, no
// ")" before its "(", every condition on a field of the catalogue (by name,
// without regard to case) with the values its operator needs.
bool EstruturaCondicoesValida(const ListaCondicoes& lista, const CatalogoFiltros& catalogo);

// AbrePesquisaValor's choice: the picker operations a field opens, in the
// order of the comparisons (empty: none), each once. The comparisons hold on
// the caption or on the field's name (the report views give their fields
// captions of their own, so "Cod_advogado" is "Código do Advogado").
// "IniciaDecisaoDescricao" is the decision picker whose code is written as
// the decision's description.
QStringList PesquisasDoCampo(const QString& rotulo, const QString& nomeCampo = {});

} // namespace lavrix::reports
