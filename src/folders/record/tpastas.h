#pragma once
// The folder record (Tpastas): one row of Rirod_Pastas as the folder screen
// holds it, with the display columns of its registries, its calculated and
// lookup fields, the defaults of a new folder, the audit rows of its edits,
// the save check that runs once per save, what is written with the folder
// row (first physical folder, synchronisation detach, contract-limit mail,
// monitoring enrolment) and the deletion with every row that hangs on it.
// The screen drives it (insert, typing, Gravar, Apagar) and tells it what
// it shows through TelaPastas; services use it without a screen.
// Each job is a unit of its own that the record delegates to: its columns
// (colunaspasta.h), calculated fields (camposderivadospasta.h), save check
// (verificacaogravacaopasta.h), save (salvamentopasta.h), numbered save
// (gravacaonumeradapasta.h) and delete (apagapasta.h).
#include "folders/record/telapastas.h"
#include "folders/rules/statuspasta.h"
#include "platform/dataset/recordset.h"
#include "platform/money/currency.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <exception>
#include <memory>

namespace lavrix::folders {

class CamposDerivadosPasta;
class SalvamentoPasta;

// The screen state that the record's rules read and set.
struct EstadoPasta {
    // "Insert" from the save check of a new folder until its save ends.
    QString marcaInsercao;
    // The folder code the save check remembered, to find the row again.
    QString ultimoCodigoGravado;
    // The cost sector's description of a new folder (its first physical folder).
    QString descricaoSetorNova;
    // Set when the screen is created, by the insert button and whenever the
    // record enters insert; cleared when an edit starts, after a save through
    // the save button and by a cancel.
    bool pastaNova = true;
    // Set by the save button from the current values (and by the status
    // controls when they are left).
    bool pastaBloqueada = false;
    bool processoEncerrado = false;
    // Marvik: set while a folder is being deleted.
    bool excluindo = false;
};

class Tpastas : public db::RecordSet {
    Q_OBJECT
public:
    // idForm: the folder screen level written into IDForm of new folders.
    explicit Tpastas(const db::Database& db, int idForm = 0, QObject* parent = nullptr);
    ~Tpastas() override;

    // The screen (not owned); without one the defaults of TelaPastas apply.
    void setTela(TelaPastas* tela);
    TelaPastas& tela() const;
    int idForm() const { return m_idForm; }
    void setIdForm(int idForm) { m_idForm = idForm; }

    EstadoPasta estado;

    // --- loading ---
    // Opens the record query with a condition (bound parameters); an empty
    // condition gives no row (the state before the first search). The
    // folder search gives its CodigoM expression and its order.
    void abre(const QString& condicao = {}, const db::Params& params = {},
              const QString& codigoM = QStringLiteral("P.Codigo_Comp"), const QString& ordem = {});
    // The folder search: the folders of the condition by code, each read
    // with the columns of the list; the whole record of a folder is read
    // when it is first used (the current folder, an edit, a delete).
    void abrePesquisa(const QString& condicao, const db::Params& params, const QString& codigoM);
    // Export mode of the search: the report note (Anotacao_relatorio) is
    // read without double quotes, so the exported sheet keeps its cells.
    void setModoExportacao(bool on) { m_modoExportacao = on; }
    bool modoExportacao() const { return m_modoExportacao; }
    // Opens the one folder of that code.
    void abrePasta(const QString& codigo);

    // --- commands of the record buttons ---
    // "&Gravar Pasta": on insert a key already in use offers the numbering
    // and stops; access to insert and save; the status flags from the current
    // values; the safe save with the check and the save errors told by kind.
    // False when nothing was saved (the record keeps its state and values).
    bool Gravar();
    // The save of a new folder numbered by "&Numerar": the key shown first;
    // when another user stored that key meanwhile, the folder is numbered
    // again and saved without running the save check again. The codes the
    // check remembered (last saved, last inserted, exact folder number) take
    // the key finally stored. False when nothing was saved.
    bool GravarNumerada();
    // The delete of the delete button: checks (the rows that keep a folder
    // are counted by the folder data module; without it, and unless
    // PermiteExcluirPastaComRegistro is on, the delete is not available),
    // access, both confirmations, then the dependent rows, the participants'
    // rows and the folder row in one transaction. True when the folder was
    // deleted.
    bool Apagar();

    // Folder settings read once per record (VinculoTribunais,
    // ValidaProcessoRepetidoPastas, web portal in use).
    bool vinculoTribunais() const { return m_vinculoTribunais; }
    bool validaProcessoRepetido() const { return m_validaProcessoRepetido; }
    bool usaPortalWeb() const { return m_usaPortalWeb; }

    // The record count after a save, a delete or a search, for whoever shows it.
    void informaQuantidade(int registros) { emit quantidadeMudou(registros); }

signals:
    void quantidadeMudou(int registros);
    // A save ended: the workflow actions offered for the folder are read again.
    void acoesWorkflowExpiradas();
    // A save detaches the folder from the synchronisation: the screen shows
    // the wait text until the detach ends (with the closing text).
    void esperaIniciada(const QString& texto);
    void esperaEncerrada(const QString& texto);
    // What the save and delete ask of the folder screen (nothing without one):
    // the lawsuit header's mandatory fields exempted while a new folder is
    // checked, and painted green again;
    void obrigatoriosPainelDestacados();
    void obrigatoriosPainelRestaurados();
    // the list of the last inserted folders replaced; the no-number mark
    // cleared; the criterion "Número da pasta (exato)" set;
    void ultimasInseridasDefinidas(const QString& lista);
    void marcaSemNumeroLimpa();
    void numeroPastaExatoDefinido(const QString& codigo);
    // the detailed search shown; the search run;
    void pesquisaDetalhadaPedida();
    void pesquisaPedida();
    // the folder tab to the front (the focus on the client edit when asked);
    void abaPastaPedida(bool focaCliente);
    // the coded other party: its controls shown, the folder and other-party
    // tabs to the front and the focus on its code edit; the memo's state;
    void codigoOutraPartePedido();
    void memoOutraParteAjustado(folders::MemoOutraParte estado);
    // a new folder whose key is taken: the folder tab to the front and
    // "&Numerar" pressed.
    void numeracaoPedida();

public:
    // Whether a screen was given (setTela).
    bool temTela() const { return m_tela != nullptr; }

private:
    void ligaEventos();
    void novaPasta();
    void antesEditar();

    mutable TelaPastas m_semTela;
    TelaPastas* m_tela = nullptr;
    int m_idForm = 0;
    bool m_modoExportacao = false;
    bool m_vinculoTribunais = false;
    bool m_validaProcessoRepetido = false;
    bool m_usaPortalWeb = false;
    std::unique_ptr<CamposDerivadosPasta> m_derivados;
    std::unique_ptr<SalvamentoPasta> m_salvamento;
};

// The client code of an identifier account: the active clients whose
// identifier accounts carry that code; one gives its code, several their
// codes quoted and joined by ", " in the order read, none an empty text.
QString ClientesContaIdent(const QString& conta);

} // namespace lavrix::folders
