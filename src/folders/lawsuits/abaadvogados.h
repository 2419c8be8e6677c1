#pragma once
// The folder tab "Advogados": the folder's responsible lawyer, partner,
// correspondent office and cooperating lawyer (columns of the folder record,
// with their clear buttons) and the five lists of link tables: the signing
// lawyers ("Assinantes") and, on the same rows, the substitute lawyers, then
// the substitute interns, correspondent lawyers and correspondent interns,
// which are filled through the lawyer picker TfrmSelAdvogados.
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::folders {

class ContextoPasta;

class AbaAdvogados : public QObject {
    Q_OBJECT
public:
    // Puts its controls on the folder tab's "Advogados" page.
    explicit AbaAdvogados(ContextoPasta& tela, QWidget* parent = nullptr);

    // The lists of the folder (empty code: empty lists).
    void abre(const QString& pasta);
    db::RecordSet& assinantes() { return m_adv; }
    db::RecordSet& estagiarios() { return m_est; }
    db::RecordSet& correspondentes() { return m_advCorresp; }
    db::RecordSet& estagiariosCorrespondentes() { return m_estCorresp; }

    // "Assinantes".
    void BitBtn11Click(); // Inserir
    void BitBtn12Click(); // Gravar
    void BitBtn13Click(); // Cancelar
    void BitBtn14Click(); // Apagar
    // The substitute tabs: "Alterar" opens the lawyer picker on the tab's
    // table; "Gravar" stores a changed date. tab: 0 lawyers, 1 interns,
    // 2 correspondent lawyers, 3 correspondent interns.
    void alterarSubstabelecidos(int aba);
    void gravarSubstabelecidos(int aba);
    // The clear buttons of the folder's lawyers (SpeedButton90, 23, 91, 92)
    // and SpbLimpaesc.
    void limpaAdvogadoPasta(const QString& coluna);
    void SpbLimpaescClick();
    void TabSheet14Show();

private:
    void monta(QWidget* pagina);
    void montaLista(db::RecordSet& rs, const char* tabela, bool auditada);
    void aoMudarEstado();
    bool numeroPastaVazio() const;
    db::RecordSet& listaDaAba(int aba);
    void audita(const QString& operacao, const db::RecordSet& ds);

    ContextoPasta& m_tela;
    QString m_pasta;
    db::RecordSet m_advogados, m_socios, m_escritorios;
    db::RecordSet m_adv, m_est, m_advCorresp, m_estCorresp;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* BitBtn13 = nullptr;
    QPushButton* BitBtn14 = nullptr;
    QPushButton* m_gravarSub[4] = {};
    QLabel* lblSocio = nullptr;
    QLabel* lblEscritorio = nullptr;
};

} // namespace lavrix::folders
