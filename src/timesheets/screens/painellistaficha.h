#pragma once
// The list tab of list mode: the result as an editable list, one row per
// entry (client, account, service type, folder, description, sector, unit,
// worked and billable time, with the names beside the codes). The code
// columns carry a button that opens their picker for the row. The panel
// tells the screen when the user starts changing a row and when another
// row becomes current; the screen saves through the save service.
#include "timesheets/data/fichatempo.h"

#include <QWidget>
#include <functional>

class QTableWidget;

namespace lavrix::timesheets {

class ModeloFichas;

class PainelListaFicha : public QWidget {
    Q_OBJECT
public:
    // The columns, in order.
    enum Coluna {
        Cliente, NomeCliente, Conta, Tipo, DescricaoTipo, Pasta, Descricao, Setor, DescricaoSetor, Unidade, DescricaoUnidade,
        Horas, HorasCobraveis, NumColunas
    };
    // A picker for a code column of a row: the chosen code (the current one when cancelled).
    using Seletor = std::function<QString(Coluna coluna, const QString& atual, const FichaTempo& linha)>;
    // The name of a code of a code column.
    using Nome = std::function<QString(Coluna coluna, const QString& codigo)>;

    explicit PainelListaFicha(QWidget* parent = nullptr);
    void defineSeletor(Seletor s) { m_seletor = std::move(s); }
    void defineNomes(Nome n) { m_nomes = std::move(n); }

    // The rows of a search result.
    void carrega(const ModeloFichas& m);
    // A new entry as the last row, current.
    void acrescenta(const FichaTempo& f);
    // Writes the entry into the row being changed (after the client checks).
    void mostraLinha(const FichaTempo& f);
    // The row being changed (else the current one) with its cells over base.
    FichaTempo le(const FichaTempo& base) const;
    int numeroAtual() const; // 0 for a new row or none
    void selecionaNumero(int numero);
    void setEditavel(bool on);
    int linhas() const;
    QTableWidget* tabela() const { return m_tabela; }

    // Chooses a code through the column's picker for the current row: the
    // code chosen (the current one when cancelled), or written into the cell.
    QString escolheCodigo(Coluna coluna, const QString& atual);
    void escolhe(Coluna coluna);

signals:
    // The user began changing the current row.
    void edicaoPedida();
    // Another row became current (its number; 0 for a new row).
    void linhaMudou(int numero, int anterior);
    // The client of the row being changed was typed or chosen.
    void clienteAlterado();

private:
    void escreveLinha(int linha, const FichaTempo& f, const QStringList& nomes);
    void atualizaNome(int linha, int coluna);
    QString texto(int linha, int coluna) const;

    QTableWidget* m_tabela;
    Seletor m_seletor;
    Nome m_nomes;
    bool m_carregando = false;
    bool m_pediuEdicao = false;
    int m_linhaEditada = -1; // the row whose change was announced
};

} // namespace lavrix::timesheets
