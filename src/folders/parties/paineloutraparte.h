#pragma once
// The other parties of the folder on the tab "Informações": the memo
// OutraParte with its picker list, click box and add/remove buttons (text
// mode) or its "Editar" button (table mode), the lawyers' memo, the coded
// other party (code, picker, registry, description), the status line of the
// profiles that use it, the involved and contrary parties and the
// co-litigants' memo. The folder screen runs its rules: the mode set-up at
// creation, the sector rules on every state change, refresh and sector exit,
// and the code check on leaving the code edit.
#include "folders/rules/outraparte.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

class ContextoPasta;

class PainelOutraParte : public QWidget {
    Q_OBJECT
public:
    // tela: the folder screen (the focus targets "BtOk" and
    // "edtDescricaoPasta", the parent of the dialogs it opens).
    PainelOutraParte(ContextoPasta& contexto, QWidget* tela, QWidget* parent = nullptr);
    ~PainelOutraParte() override;

    QPlainTextEdit* memo() const { return memOutraParte; }
    // The memo's colour after its read-only state changed: light grey while
    // only read, white otherwise; the mandatory-field colour stays.
    void pintaMemo();
    bool tabelaOutraParte() const { return m_tabela; }

    // The first state of the controls (at the screen's creation): table or
    // text mode, the picker list of the profile, the memo's first read-only
    // state.
    void preparaModo();
    // The sector rules and the visibility the record's state gives the
    // picker list and the click box.
    void ajustaSetor();
    // Whether the current folder's sector names its other party by code
    // (settings OutraParte_Obrig and SetorOutraParte).
    bool modoCodificado() const;
    // The coded other party: true when blank or registered; otherwise the
    // user is told, the focus goes to the code edit and false is answered.
    bool ValidaOutraParteTab();
    // The coded-party controls shown and the focus on the code edit.
    void mostraCodigo();
    // The party the picker list shows (its key): the description.
    QString chaveLista() const;

    void SB_AddOutraParteClick();
    void SB_LimpaOutraParteClick();
    void Cb_OutraParteEnter();
    void btnEditarOutraParteClick();
    void btnEditarAdvOutraParteClick();
    void SpeedButton21Click();
    void SpbIncluiOutraParteClick();
    void Spb_LimpaParteEnvolvidaClick();
    void btnAdicionaStatusClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void monta();
    bool temPasta() const;
    void editaPasta();
    // Re-reads QryOutraParte: the profile's list, or the one party of that code.
    void leLista(const QString& codigoEscolhido = {});
    void defineChave(const QString& descricao);
    const ParteEscolhida* parteDaChave() const;
    void abreDialogoTabela(const char* tela);
    void mostraCodificados(bool on);
    void mostraColunaParte(bool on);

    ContextoPasta& m_ctx;
    QWidget* m_tela;
    QString m_perfil;
    bool m_tabela = false;     // UsaTabelaOutraParte
    bool m_tabelaAdv = false;  // UsaTabelaAdvOutraParte
    bool m_caixa = false;      // the click box stands over the picker list
    bool m_envolvida = false;  // ParteEnvolvidaContraria
    QList<ParteEscolhida> m_lista;
    db::RecordSet* m_tiposDemanda = nullptr;
    db::RecordSet* m_envolvidas = nullptr;
    QList<QWidget*> m_codificados;

    QLabel* lblOutraParte = nullptr;
    QComboBox* DBLookupComboBox25 = nullptr;
    QLineEdit* Cb_OutraParte = nullptr;
    QPushButton* SB_AddOutraParte = nullptr;
    QPushButton* SB_LimpaOutraParte = nullptr;
    QPushButton* btnEditarOutraParte = nullptr;
    QPlainTextEdit* memOutraParte = nullptr;
    QLabel* lblStatusOutraParte = nullptr;
    QComboBox* DBLCB_StatusOutraParte = nullptr;
    QPushButton* btnAdicionaStatusOutraParte = nullptr;
    QLabel* lblCodOutraParte = nullptr;
    QLineEdit* DBEdit42 = nullptr;
    QPushButton* SpeedButton21 = nullptr;
    QPushButton* SpbIncluiOutraParte = nullptr;
    QLabel* DBText3 = nullptr;
    QPlainTextEdit* memAdvOutraParte = nullptr;
    QPushButton* btnEditarAdvOutraParte = nullptr;
    QLabel* lblParteEnvolvida = nullptr;
    QComboBox* DBL_ParteEnvolvida = nullptr;
    QPushButton* Spb_LimpaParteEnvolvida = nullptr;
    QLabel* lblParteContraria = nullptr;
    QLineEdit* Edt_ParteContraria = nullptr;
    QPlainTextEdit* DBMemo13 = nullptr;
};

// True when at least one cost sector has Flag_LitisNaoCliOP set.
bool ExisteSetorLitisNaoCliente();

} // namespace lavrix::folders
