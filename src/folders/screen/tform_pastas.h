#pragma once
// The case-folder screen (TForm_Pastas) as far as the folder search needs
// it: the "Pesquisa" page with every criterion, the folder record the
// search loads, the list of the folders found and the status bar with
// their number. "&Procurar" (and Enter on the search page where the
// installation asks for it) refuses while the folder is being edited, then
// runs the search; after a search the lists that hang on the current folder
// are refreshed, or closed when nothing was found. The data tabs register
// those lists and their corrected-value boxes here; the screen stores its
// two per-machine search options when it closes.
#include "folders/screen/telapastas.h"
#include "folders/screen/tpastas.h"
#include "folders/search/pesquisapastas.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class QTableView;

namespace lavrix::folders {

class PaginaPesquisaPastas;

// A list of the screen that hangs on the current folder (lawsuits,
// movements, other parties, objects, deadlines ...): closed by a refresh and
// when a search finds nothing, reopened for the current folder.
struct ListaDependente {
    QString nome;
    std::function<void()> fecha;
    std::function<void(const QString& pasta)> abre;
    // The movement list closes only while its tab is showing or when the
    // refresh asks for it.
    bool movimentos = false;
    std::function<bool()> abaAtiva;
};

class TForm_Pastas : public QWidget, public TelaPastas {
    Q_OBJECT
public:
    // nivel: the folder screen level (0, 1 or 2) of the menu item, written
    // into IDForm of new folders and restricting the search with
    // RegistrosPastasNiveis.
    explicit TForm_Pastas(QWidget* parent = nullptr, int nivel = 0);
    ~TForm_Pastas() override;

    // Prepares the screen: the record opened without a folder.
    void inicia();
    // inicia, the code into "Número da pasta (exato)" and the search.
    void abreext(const QString& codigo);

    // Refuses (with its message) while the folder is being edited or inserted.
    bool VerificaPastaEmEdicao();
    // The corrected values emptied; unless the folder is being edited, the
    // dependent lists closed and, when asked and a folder is current,
    // reopened for it.
    void PRefreshPasta(bool abreDependentes, bool fechaMovimentos);
    // Empties the corrected-value boxes of the record.
    void LimpaValorCorrigido();

    void registraDependente(ListaDependente lista);
    // The lawsuit tab tells which lawsuit row is current (its court); until
    // one does, the folder's current lawsuit counts.
    void registraTribunalDistribuicao(std::function<QString()> tribunal);
    void registraValorCorrigido(QLineEdit* caixa);

    Tpastas& pastas() { return *m_pastas; }
    PaginaPesquisaPastas& paginaPesquisa() { return *m_pagina; }
    // The folder a saved new folder asks the next search to land on.
    QString PastaReposicionar;

    // TelaPastas
    bool exibeUltimasInseridas() const override;
    QString ultimasInseridas() const override;
    void defineUltimasInseridas(const QString& lista) override;
    void defineNumeroPastaExato(const QString& codigo) override;
    bool pesquisaVisivel() const override;
    void pesquisaDetalhada() override;
    void PesquisaPastas() override;
    void mostraQuantidade(int registros) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void procurar();
    void fechaDependentes(bool fechaMovimentos);
    bool enterPesquisa() const;

    std::unique_ptr<Tpastas> m_pastas;
    std::unique_ptr<folders::PesquisaPastas> m_pesquisa;
    int m_nivel = 0;
    QTabWidget* pgcPastas = nullptr;
    PaginaPesquisaPastas* m_pagina = nullptr;
    QTableView* grdPastas = nullptr;
    QStatusBar* m_barra = nullptr;
    QLabel* m_quantidade = nullptr;
    QList<ListaDependente> m_dependentes;
    QList<QLineEdit*> m_valoresCorrigidos;
    bool m_enterPesquisa = false;
    std::function<QString()> m_tribunalDistribuicao;
};

} // namespace lavrix::folders
