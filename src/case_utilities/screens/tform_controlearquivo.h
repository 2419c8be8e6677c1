#pragma once
// "Controle de Arquivos": the log of the movements of the folders' paper
// files. The search page lists the log; the record page enters or changes
// one operation, which sets the folder's archive status and place.
#include "case_utilities/data/arquivofisicodados.h"
#include "case_utilities/rules/arquivofisico.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lavrix::case_utilities {

class TForm_ControleArquivo : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ControleArquivo(QWidget* parent = nullptr);

    enum class Estado { Fechado, Navegando, Inserindo, Editando };
    Estado estado() const { return m_estado; }
    const QList<OperacaoArquivo>& linhas() const { return m_linhas; }

    void ProcuraClick();
    void InserirClick();
    void GravarClick();
    void OKClick();
    void CancelaClick();
    void ApagarClick();
    void ImprimeClick();
    void DBLookupComboBox1Exit();

    // Search page.
    QTabWidget* PageControl1;
    QLineEdit* edtNumeroPasta;
    QComboBox* cbOperacao;
    QComboBox* DblUnidade;
    QComboBox* DblAdvDestino;
    QComboBox* DblAdvRetirante;
    QCheckBox* chkUsarDatas;
    QLineEdit* edtInicio;
    QLineEdit* edtFim;
    QComboBox* cbOrderby;
    QCheckBox* chkFrenteVerso;
    QTableWidget* DBGrid1;
    // Record page.
    QLineEdit* dbeNumeroPasta;
    QLineEdit* dbeUsuario;
    QLineEdit* dbeData;
    QComboBox* dbcbOperacao;
    QComboBox* DBLookupComboBox1;
    QComboBox* DBLookupComboBox2;
    QLineEdit* dbeObs;
    QLineEdit* dbeUnidade;
    QPushButton* btnUnidade;
    // Buttons.
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnOK;
    QPushButton* btnCancela;
    QPushButton* btnApagar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    QWidget* montaPesquisa();
    QWidget* montaPrincipal();
    FiltroArquivo filtro() const;
    void mostraLinhas();
    void mostraRegistro(const OperacaoArquivo& o);
    OperacaoArquivo registroDosCampos() const;
    int linhaAtual() const;
    void campoAlterado();
    bool salva();
    void escolhePasta();
    void limpaUnidadeRegistro();
    void ajustaEstado(Estado e);
    void releLinhas(int identAtual);

    Estado m_estado = Estado::Navegando;
    QList<OperacaoArquivo> m_linhas;
    OperacaoArquivo m_registro; // the row the record page shows
    QMap<QString, QString> m_nomes;
    PerfilArquivo m_perfil = PerfilArquivo::Padrao;
    bool m_carregando = false;
};

} // namespace lavrix::case_utilities
