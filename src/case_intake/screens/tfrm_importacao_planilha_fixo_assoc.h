#pragma once
// "Associar Registro": a workbook value the registries do not know, put to
// the user on the import window's thread while the import worker waits.
// The association page lists the registry's records (filtered by code or
// name) to choose one, mark the value as not registered or abort the run;
// the page "Gerar Short Code" lets the user number a folder for a client
// whose code cannot be made.
#include "case_intake/rules/importplanfixo.h"

#include <QDialog>
#include <atomic>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace lavrix::case_intake {

class TFrm_Importacao_Planilha_Fixo_Assoc : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Importacao_Planilha_Fixo_Assoc(QWidget* parent, std::atomic<bool>* abortar = nullptr);

    // The chosen code, kNaoCadastrado, or empty (no record, aborted, closed).
    static QString Associa(QWidget* parent, const PedidoAssociacao& pedido, std::atomic<bool>& abortar);
    // A folder code typed and checked on the folder-code page; empty when none.
    static QString GeraCodigoPasta(QWidget* parent, const QString& cliente);

    void preparaAssociacao(const PedidoAssociacao& pedido);
    void preparaCodigoPasta(const QString& cliente);
    QString resposta() const { return m_resposta; }

private:
    void filtra();
    void selecionar();
    void naoCadastrado();
    void abortar();
    void numerar();
    void salvar();

    std::atomic<bool>* m_abortar;
    QString m_resposta;
    QTabWidget* Pgc_Assoc = nullptr;
    QLabel* Lbl_Campo = nullptr;
    QLabel* Pnl_Valor = nullptr;
    QLabel* Lbl_Processo = nullptr;
    QRadioButton* Rb_Todos = nullptr;
    QRadioButton* Rb_Codigo = nullptr;
    QRadioButton* Rb_Nome = nullptr;
    QLineEdit* Edt_Filtro = nullptr;
    QTableWidget* Grd_Registros = nullptr;
    QPushButton* Btn_Selecionar = nullptr;
    QPushButton* Btn_NaoCadastrado = nullptr;
    QPushButton* Btn_Abortar = nullptr;
    QLabel* Lbl_Cliente = nullptr;
    QLineEdit* Edt_Codigo = nullptr;
    QLineEdit* Edt_Numero = nullptr;
    QPushButton* Btn_Numerar = nullptr;
    QPushButton* Btn_Salvar = nullptr;
};

} // namespace lavrix::case_intake
