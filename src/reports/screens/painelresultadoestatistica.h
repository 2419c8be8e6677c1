#pragma once
// The statistics screen's result panel: the grid over the last result (one
// column per field, read-only, several rows selectable, footer sums), the
// tool row ("&Procurar", "Exportar para: " with the three exports,
// "Expandir Observação", "Expandir/Recolher Todos Registros"), the exports
// of every row with the groups expanded, and the double click that opens
// the listed folder in the case folder screen.
#include "reports/data/resultadoestatistica.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <memory>

class QToolButton;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::reports {

// The grid's rows: a count's result, or a listing read a page at a time
// (the grid asks for the next page when its list is scrolled to the end,
// and for every page when it groups, sorts, filters, sums or exports).
class ModeloResultadoEstatistica : public QAbstractTableModel {
public:
    explicit ModeloResultadoEstatistica(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    ~ModeloResultadoEstatistica() override;
    void define(ResultadoEstatistica r);
    void defineListagem(std::unique_ptr<ListagemEstatistica> listagem);
    const ResultadoEstatistica& resultado() const { return m_r; }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_r.linhas.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_r.colunas.size()); }
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    // The next page; a failure tells the user and ends the listing there.
    void fetchMore(const QModelIndex& parent) override;

private:
    ResultadoEstatistica m_r;
    std::unique_ptr<ListagemEstatistica> m_listagem;
};

enum class FormatoExportacaoEstatistica { Excel, Html, Xml };

class PainelResultadoEstatistica : public QWidget {
    Q_OBJECT
public:
    explicit PainelResultadoEstatistica(QWidget* parent = nullptr);

    ui_common::Grid* grade() const { return cxGrid1; }
    QPushButton* botaoProcurar() const { return Button1; }
    QToolButton* botaoExpandirFiltros() const { return SpeedButton5; }
    bool aberto() const { return m_aberto; }
    bool listagem() const { return m_listagem; }
    int colunasDaVisao() const;

    // LimpaResultado: closes the result and removes the grouping and every column.
    void limpa();
    // Shows a result; chaveLayout is the user key of the layout.
    void mostra(ResultadoEstatistica r, bool listagem, const QString& chaveLayout);
    // Shows a listing from its first page; the rest is read on demand,
    // every page at once when a column has sums (the footer shows the
    // whole listing's).
    void mostraListagem(std::unique_ptr<ListagemEstatistica> listagem, const QString& chaveLayout);
    // The three exports (SpexcelClick, ShtmlClick, SpxmlClick).
    void exporta(FormatoExportacaoEstatistica formato);
    // SpExpandColapseClick.
    void expandeRecolhe();
    // The folder of the focused row ("Pastas"); empty when none.
    QString pastaAtual() const;

signals:
    void abrePasta(const QString& pasta);

private:
    void apresenta(bool listagem, const QString& chaveLayout);
    void duploClique();

    ui_common::Grid* cxGrid1;
    ModeloResultadoEstatistica* m_modelo;
    QPushButton* Button1;
    QToolButton *Spexcel, *Shtml, *Spxml, *SpeedButton5, *SpExpandColapse;
    bool m_aberto = false;
    bool m_listagem = false;
};

} // namespace lavrix::reports
