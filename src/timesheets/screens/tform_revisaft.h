#pragma once
// TForm_revisaFT ("Listagem de Fichas para Revisão"): the review of the
// listed time sheets before billing, hosted by the time-sheet screen. Its
// searches read the host's search fields; its saves and the valuation get
// the host's review state handed to them.
#include "timesheets/rules/revisaoficha.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::ui {
class PainelProgresso;
}

namespace lavrix::timesheets {

class ModeloRevisao;
class PainelEdicaoRevisao;

class TForm_revisaFT : public QWidget {
    Q_OBJECT
public:
    using FiltroDoHost = std::function<FiltroFichas()>;
    TForm_revisaFT(FiltroDoHost filtro, EstadoRevisao& estado, QWidget* host);

    // "&Procura": reads the list again.
    void Procura();
    ModeloRevisao* modelo() const { return m_modelo; }
    ui_common::Grid* grade() const { return m_grade; }
    bool editando() const { return m_editando; }
    // The listed entries the selection holds, as read.
    std::vector<FichaTempo> selecionadas() const;
    // Selects the rows of these entry numbers (the others are unselected).
    void seleciona(const QList<int>& numeros);
    // What its printouts read: the host's search, the order box and the
    // currency box of the invoice model.
    FiltroFichas filtroDoHost() const { return m_filtro ? m_filtro() : FiltroFichas(); }
    QString listarPor() const;
    QString moedaRelatorio() const;
    // The unit chosen for a listing's footer, kept while the review lives.
    QString unidadeRodape() const { return m_unidadeRodape; }
    void defineUnidadeRodape(const QString& unidade) { m_unidadeRodape = unidade; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montaControles();
    void montaGrade();
    const LinhaRevisao* atual() const;
    const LinhaRevisao* linhaDoNumero(int numero) const;
    UsuarioFicha usuario() const;
    void posiciona(int numero);
    void linhaMudou();
    void comecaEdicao();
    void escolheCliente();
    void escolhePasta();
    void escolheConta();
    void escolheCodigo(int codigo);
    bool Gravar();
    void Cancela();
    void Sair();
    void MarcarRevisada();
    void CobrarNaoCobrar();
    void AdicionaObservacao();
    void ApagarFT();
    void AbreContrato();
    void AbrePasta();
    void RecalcularContratos();
    void ApagaDaObs(NotaRemovida nota, QLineEdit* campo);
    void Relatorio();
    void ImportarFT();
    void atualizaBotoes();

    FiltroDoHost m_filtro;
    EstadoRevisao& m_estado;
    ModeloRevisao* m_modelo;
    ui_common::Grid* m_grade = nullptr;
    PainelEdicaoRevisao* m_edicao = nullptr;
    ui::PainelProgresso* m_progresso = nullptr; // "&Recalcular Contratos"'s count and Cancel
    bool m_editando = false;
    int m_numeroEditado = 0; // the row the edit started on
    bool m_layoutRestaurado = false;
    bool m_recalculando = false;
    QString m_unidadeRodape;

    QComboBox* cmbListarPor = nullptr;
    QCheckBox* chkNaoRevisados = nullptr;
    QCheckBox* chkImportadas = nullptr;
    QCheckBox* chkPerguntar = nullptr;
    QCheckBox* chkSemChecagem = nullptr;
    QCheckBox* chkFranquiaDistribuida = nullptr;
    QCheckBox* chkFranquiaPeriodo = nullptr;
    QLineEdit* edtHorasDentro = nullptr;
    QLineEdit* edtHorasFora = nullptr;
    QLineEdit* edtTextoLivre = nullptr;
    QComboBox* cmbModelo = nullptr;
    QComboBox* cmbMoeda = nullptr;
    QPushButton* btnApagarFT = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnImportar = nullptr;
};

} // namespace lavrix::timesheets
