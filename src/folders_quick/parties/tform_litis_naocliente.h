#pragma once
// "Litisconsórcio - NÃO-CLIENTES": a folder's co-litigants that are not
// clients (Rirod_Litis_NaoCliente), opened by the case folder screen's
// "Não-Cliente" button, in one of three layouts fixed at creation: Marvik
// and Sarvek pick the name from the pre-registered co-litigant parties;
// with UsaTabelaNaoCliente the name and CPF/CNPJ come from the party picker;
// otherwise both are typed in.
#include "folders_quick/parties/telalitisconsortes.h"

class QComboBox;
class QLineEdit;

namespace lavrix::folders_quick {

class TForm_Litis_NaoCliente : public TelaLitisconsortes {
    Q_OBJECT
public:
    enum class Layout { PreCadastro, Tabelado, Digitado };

    explicit TForm_Litis_NaoCliente(QWidget* parent = nullptr, core::RegistroPasta* registro = nullptr);

    Layout layout() const { return m_layout; }
    void prepara(const QString& cliente, const QString& pasta) override;
    int inicia(const QString& cliente, const QString& pasta);

    // The pre-registered co-litigant parties (classification "LITISCONSORCIO").
    db::RecordSet* qryPreCadastro;

    void BtnInserirClick();
    void BtnGravarClick();
    void BtnOkClick();
    void BtnCancelaClick();
    void BtnApagarClick();
    void BtnOutraParteClick();
    // The picker buttons of "CPF/CNPJ" and "Nome" (UsaTabelaNaoCliente).
    void BtnCPFClick();
    void BtnNomeClick();
    void DBGrid1DblClick();

protected:
    db::RecordSet& lista() const override { return *qryLitisAux; }

private:
    void escolheParte(bool peloNome);
    void antesGravar(db::RecordSet& rs);
    void aposGravar();
    void aposApagar(const QString& entrada);
    QString entradaAtual() const;

    Layout m_layout;
    QString m_nomeEditado;
};

} // namespace lavrix::folders_quick
