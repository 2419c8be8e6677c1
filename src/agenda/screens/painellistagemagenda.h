#pragma once
// The agenda's listing: the found entries (the record set with its computed
// columns) in the grid, through a client-side row filter, painted by the
// entry's state. The screen runs the search into it and follows its focus.
#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>

class QSortFilterProxyModel;

namespace lavrix::db {
class RecordSet;
class RecordSetModel;
class RecordView;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::agenda {

class PainelListagemAgenda : public QWidget {
    Q_OBJECT
public:
    explicit PainelListagemAgenda(QWidget* parent = nullptr);

    // Whether a fetched row is shown (none: every row).
    void setLinhaVisivel(std::function<bool(const db::RecordView&)> f) { m_linhaVisivel = std::move(f); }
    // The colour of strategic folders (invalid: none).
    void setCorEstrategica(std::function<QColor()> f) { m_corEstrategica = std::move(f); }
    // The back office's delegation columns are counted.
    void setBackOffice(bool sim) { m_backOffice = sim; }

    // The columns by mode and installation (the back office's delegation
    // columns; ordemPeloPrazo: GridPrazosHC), then kept as the design.
    void ajustaColunas(bool backOffice, bool ordemPeloPrazo);

    db::RecordSet* listagem() const { return m_listagem; }
    ui_common::Grid* grid() const { return m_grid; }

    // The row filter applied again.
    void refazFiltro();
    int linhasVisiveis() const;
    // The shown position of the record set's row; the number at a shown position (0: none).
    int posicaoAtual() const;
    int identNaPosicao(int posicao) const;
    QList<int> identsVisiveis() const;
    // The grid's focus on the entry, when it is listed.
    void posiciona(int ident);
    // The grid's focus on the record set's current row.
    void focaLinhaAtual();

signals:
    // The grid's focus moved to another row (the record set follows it).
    void linhaMudou();
    void duploClique();
    // The "..." button of a column (Obs, ObsSemEspaco, Pasta).
    void botaoColuna(const QString& campo);
    void layoutAlterado();

private:
    void montaRegistros();
    void montaGrade();

    std::function<bool(const db::RecordView&)> m_linhaVisivel;
    std::function<QColor()> m_corEstrategica;
    bool m_backOffice = false;
    db::RecordSet* m_listagem = nullptr;
    db::RecordSetModel* m_modelo = nullptr;
    QSortFilterProxyModel* m_filtroLinhas = nullptr;
    ui_common::Grid* m_grid = nullptr;
};

} // namespace lavrix::agenda
