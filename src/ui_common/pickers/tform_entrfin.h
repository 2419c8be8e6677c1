#pragma once
// The financial picker: lets the user choose an entry type, a cost sector
// or a bank or cash account from a searchable list (the Inicia entry
// points, modal), or checks a typed code without showing the window (the
// validators). One instance lives for the whole run; every call reuses it
// and whatever a call sets lasts for that call only.
#include "ui_common/pickers/listafinanceira.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {

class Grid;

class TForm_entrFin : public QDialog {
    Q_OBJECT
public:
    explicit TForm_entrFin(QWidget* parent = nullptr);

    // The switches of the coming call; a caller may set TipoLancamento or
    // BancosPermitidos just before an entry point.
    ChavesEntrFin& chaves() { return m_chaves; }

    // Entry points: OK returns the chosen code (an empty text on an empty
    // list), or for the Pesquisa ones code + "¨" + description; Cancel
    // returns the current code.
    QString IniciaLan(const QString& atual);
    QString IniciaLanAtivos(const QString& atual);
    QString IniciaLanCPR(const QString& atual);
    QString IniciaSet(const QString& atual);
    QString IniciaSetUnidade(const QString& atual, int unidade);
    QString IniciaSetPesquisa(const QString& atual);
    QString IniciaSetMerrow(const QString& atual);
    QString IniciaSetMerrowUnidade(const QString& atual, int unidade);
    QString IniciaSetMerrowPesquisa(const QString& atual);
    QString IniciaSetAtivos(const QString& atual);
    QString IniciaSetAtivosUnidade(const QString& atual, int unidade);
    QString IniciaSetAtivosPesquisa(const QString& atual);
    QString IniciaBan(const QString& atual);
    QString IniciaBanAtivo(const QString& atual);
    QString IniciaBanMoeda(const QString& atual, const QString& moeda);
    QString IniciaBanMoedaAtivo(const QString& atual, const QString& moeda);
    QString IniciaBanPagFor(const QString& atual, const QString& moeda);

    // Validators: the code found, or an empty text after the message.
    QString AskLan(const QString& codigo, bool recusaGrupo);
    QString askSet(const QString& codigo, bool recusaGrupo);
    QString askSetUnidade(const QString& codigo, bool recusaGrupo, int unidade);
    QString askBan(const QString& codigo, bool recusaGrupo);

    // Results of the last OK or double click.
    QString CodigoEscolhido;
    QString CodigoDescricaoEscolhidos;

    // Controls (objectName as named).
    QGroupBox* gbPesquisa;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* SpeedButton1;
    QGroupBox* ordemgp;
    QRadioButton* rbOrdemCodigo;
    QRadioButton* rbOrdemDescricao;
    QGroupBox* RDBAnco;
    QRadioButton* rbDaEmpresa;
    QRadioButton* rbOutraEmp;
    QRadioButton* rbTodos;
    QCheckBox* cbAtivos;
    Grid* cxGrid_Localiza;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    db::RecordSet* Tabela;

    // Builds the list (Abrearq): a code to locate, and the mode's exact code
    // or currency.
    void Abrearq(const QString& localizar, ModoEntrFin modo, bool temExato, const QString& exatoOuMoeda);

private:
    struct FimDaChamada;
    QString mostra(ModoEntrFin modo, const QString& atual, const QString& titulo, bool pesquisa);
    QString valida(ModoEntrFin modo, const QString& codigo, bool recusaGrupo, const QString& naoEncontrado,
                   BancosEntrFin bancos);
    void pesquisa();
    void escolhe();
    BancosEntrFin bancosMarcados() const;
    void marcaBancos(BancosEntrFin b);

    ChavesEntrFin m_chaves;
    ModoEntrFin m_modo = ModoEntrFin::TipoLancamento;
    QString m_moeda;
};

// The program's picker (created on first use, or by the main window).
TForm_entrFin& Form_entrFin();
// Creates the program's picker under the main window.
TForm_entrFin* criaForm_entrFin(QWidget* parent);

} // namespace lavrix::ui_common
