#pragma once
// The quick column of the folder search: the most used criteria, the
// client, account and cost-sector pickers, "&Procurar" and "Limpar".
#include "folders/search/criteriospesquisa.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::folders {

class ListaPesquisa;

class ColunaRapida : public QWidget {
    Q_OBJECT
public:
    explicit ColunaRapida(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;
    void mostraNumeroProcesso(const QString& numero);

    // The texts other criteria follow: the client code and the cost sector.
    QString codigoCliente() const;
    QString setor() const;
    void defineSetor(const QString& setor);
    // A user limited to his own cost sector: the sector fixed to his.
    void limitaSetorAoUsuario();
    // A client-bound user (the session's client) or a visitor: the client
    // criteria fixed.
    void fixaClienteDaSessao();
    void fixaClienteContenha(const QString& cliente, bool escondeBotao);
    void defineStatusPrimeiro();
    // "Limpar" leaves the folder status on "Todos".
    void statusTodos();
    void defineRelacionamento(bool marcado);
    void fixaStatusWorkflow(const QVariant& workflow);
    bool gridSimplificado() const;
    void defineGridSimplificado(bool marcado);
    QComboBox* caixaStatusPasta() const;

signals:
    void procurar();
    void limpar();

private:
    void procuraConta();

    QLineEdit *edtNumProcesso, *edtOutraParte, *edtDescricao, *edtPastaContenha, *edtPastaComeca, *edtCliente,
        *edtCodCliente, *edtContaCliente, *edtSetor;
    QCheckBox *chkSomenteNumeros, *chkFonetica, *chkRelacionamento, *chkGridSimplificado;
    QComboBox* cbxStatusPasta;
    ListaPesquisa* cbxStatusWorkflow;
    QToolButton *btnCliente, *btnCodCliente, *btnContaCliente, *btnSetor, *btnLimpaStatusWorkflow;
};

} // namespace lavrix::folders
