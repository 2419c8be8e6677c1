#pragma once
// The supplier registry "Fornecedores": the rows of the client and supplier
// record that are suppliers, read through VW_Rirod_Fornec and written into
// Rirod_CliFor, with their contacts, bank data, open payables, the client
// side and the code change.
#include "platform/dataset/recordset.h"
#include "registries/rules/fornec_regras.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;

namespace lavrix::registries {

class PainelBancoFornec;
class PainelCadastroFornec;
class PainelContatosFornec;
class PainelControleFornec;
class PainelFinanceiroFornec;
class PainelOutrosFornec;
class PainelPesquisaFornec;

class TForm_fornec : public QWidget {
    Q_OBJECT
public:
    explicit TForm_fornec(QWidget* parent = nullptr);

    // Opens the list empty and shows the count.
    void inicia();

    void SpeedButton3Click(); // "&Procurar"
    void SpeedButton2Click(); // "&Limpar"
    void insere();
    bool grava();
    void cancela();
    void apaga();
    void ok();
    void trocaCodigo();
    void copiaCliente();
    void somenteFornecedor();
    void abreGED();
    void imprime();
    void exportaExcel();
    void limpaUnidade();
    // Contacts.
    void insereContato();
    bool gravaContato();
    void cancelaContato();
    void apagaContato();
    // Open payables and the payable of the current line.
    void procuraFinanceiro();
    void abreNumero();

    db::RecordSet* Tfornec;
    db::RecordSet* qryContatos;
    db::RecordSet* qryFinanceiro;

    QTabWidget* PageControl1;
    QWidget* tbsPesquisa;
    QWidget* tbsFornecedor;
    QWidget* tbsControle;
    QWidget* tbsOutros;
    QWidget* tbsDadosBancarios;
    QWidget* tbsContatos;
    QWidget* tbsFinanceiro;
    QStatusBar* StatusBar1;
    QLabel* lblQuantidade;

    // The pages' panels, which hold their controls.
    PainelPesquisaFornec* pesquisa;
    PainelCadastroFornec* cadastro;
    PainelControleFornec* controle;
    PainelOutrosFornec* outros;
    PainelBancoFornec* banco;
    PainelContatosFornec* contatos;
    PainelFinanceiroFornec* financeiro;

    QPushButton* BtInsere;
    QPushButton* BtGrava;
    QPushButton* BtCancela;
    QPushButton* BtApaga;
    QPushButton* BtOk;
    QPushButton* BtCopiaCliente;
    QPushButton* BtSomenteFornec;
    QPushButton* BtGED;
    QPushButton* BtTrocaCodigo;
    QPushButton* BtImprime;
    QCheckBox* chkFrenteVerso;
    QPushButton* BtExportarExcel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ligaPaineis();
    void criaBotoes(QVBoxLayout* raiz);
    void abreVazio();
    void abre(const FiltroFornecedores& f);
    void estadoMudou();
    void estadoContatosMudou();
    void mostraContagem();
    void fornecedorAtualMudou();
    void retencaoMudou();
    void novoRegistro(db::RecordSet& r);
    void antesDeGravar(db::RecordSet& r);
    void auditoria(const QString& operacao);
    void pesquisaDeNovo(const QString& localizar);
    bool linhaAtual() const;

    QString m_perfil;
    QString m_codigoInicial;
    bool m_mostravaFornecedor = false;
    bool m_insercao = false;
    QString m_codigoGravado;
    QString m_nomeGravado;
    QString m_razaoGravada;
    bool m_carregando = false;
    db::RecordSet* m_unidades;
};

} // namespace lavrix::registries
