#pragma once
// The field catalogues of the report views: per view, which fields exist,
// with their caption, filter kind ("texto", "data", "número"), ordering mark
// and whether the value is computed after reading (a corrected amount or a
// formula: shown, summed and ordered, never offered as a direct filter,
// since the view holds NULL there). The report generator, the statistics
// screen and the case-folder report build their field lists from these.
#include <QList>
#include <QString>

namespace lavrix::reports {

// The ten report views.
enum class VisaoRelatorio {
    Pastas,          // vw_rirod_pastas_comp
    Movimentacoes,   // vw_rirod_procmov_comp
    Objetos,         // VW_Rirod_ObjetosMov_Comp
    Distribuicoes,   // vw_rirod_distribuicoes_comp
    Litisconsortes,  // vw_rirod_litis_comp
    NaoClientes,     // vw_rirod_naocli_comp
    Desdobramentos,  // vw_Rirod_Distribuicao_Desdobramentos
    Trabalhista,     // vw_rirod_Trabalhista_comp
    Produtos,        // VW_Rirod_Pasta_Produto_Comp
    Pareceres,       // VW_Rirod_Pareceres_Comp
};
// Every view, in the order above.
const QList<VisaoRelatorio>& visoesRelatorio();
// The view's name as the statements spell it.
QString nomeVisao(VisaoRelatorio visao);

// The filter kind of a field, by its column's type.
enum class TipoCampo { Texto, Data, Numero };
// "texto", "data" or "número".
QString textoTipoCampo(TipoCampo tipo);

struct CampoCatalogo {
    QString nome;         // column name, exact letter case
    QString rotulo;       // the caption the reports print (the column's own)
    QString rotuloLista;  // the caption the field lists show (Config names, profile words)
    TipoCampo tipo = TipoCampo::Texto;
    char tipoColuna = 'T'; // 'T' text, 'M' memo, 'D' date, 'N' amount, 'I' integer, 'R' real
    bool ordenavel = false;
    bool calculado = false;

    // Offered in a direct-filter field list (a column the view fills).
    bool filtroDireto() const { return !calculado; }
    // The caption shown: the caption, or the name when it has none.
    QString legenda() const { return rotulo.trimmed().isEmpty() ? nome : rotulo; }
    QString legendaLista() const { return rotuloLista.trimmed().isEmpty() ? nome : rotuloLista; }
};

class Catalogo {
public:
    Catalogo() = default;
    Catalogo(VisaoRelatorio visao, QList<CampoCatalogo> campos) : m_visao(visao), m_campos(std::move(campos)) {}

    VisaoRelatorio visao() const { return m_visao; }
    const QList<CampoCatalogo>& campos() const { return m_campos; }
    QList<CampoCatalogo>& campos() { return m_campos; }
    int tamanho() const { return int(m_campos.size()); }
    // The field of that exact name; nullptr when none.
    const CampoCatalogo* campo(const QString& nome) const;
    CampoCatalogo* campo(const QString& nome);
    // The field whose name matches without regard to case (a server may
    // give the column names in lower case); nullptr when none.
    const CampoCatalogo* campoSemCaixa(const QString& nome) const;
    // The orderable fields, in catalogue order.
    QList<CampoCatalogo> ordenaveis() const;
    // The fields of a direct-filter list (computed ones left out).
    QList<CampoCatalogo> filtrosDiretos() const;
    // The fields sorted by their list caption (byte-wise, as the field
    // lists show them).
    QList<CampoCatalogo> porRotulo() const;

private:
    VisaoRelatorio m_visao = VisaoRelatorio::Pastas;
    QList<CampoCatalogo> m_campos;
};

// The catalogue with the standard captions (no installation applied).
Catalogo catalogoPadrao(VisaoRelatorio visao);

} // namespace lavrix::reports
