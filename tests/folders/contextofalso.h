#pragma once
// The folder screen as a data tab sees it, for the tab tests: the fixture's
// folder record, one page per tab and the loader branches the tabs register.
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/ui/prompt.h"

#include <QHash>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <stdexcept>

namespace lavrix::test {

// The folder screen as the tab sees it: the record of the fixture and a page.
class ContextoFalso : public folders::ContextoPasta {
public:
    explicit ContextoFalso(folders::Tpastas& p) : m_p(p)
    {
        pagina = new QWidget;
        new QVBoxLayout(pagina);
        advogados = new QWidget;
        new QVBoxLayout(advogados);
    }
    ~ContextoFalso() override
    {
        delete pagina;
        delete advogados;
    }
    folders::Tpastas& pastas() override { return m_p; }
    QString pastaAtual() const override
    {
        return m_p.isActive() && m_p.recordCount() > 0 ? m_p.value("Codigo_Comp").toString() : QString();
    }
    bool VerificaPastaEmEdicao() override
    {
        if (!m_p.isEditing()) return true;
        ui::warning("O módulo de pasta está em modo de edição/inclusão, favor salvar ou cancelar antes de realizar o "
                    "procedimento.");
        return false;
    }
    bool VerificaBloqueioPasta() override { return true; }
    void PesquisaPastas() override {}
    void PRefreshPasta(bool, bool) override {}
    folders::ListasPasta& listas() override { throw std::logic_error("sem listas"); }
    QWidget* paginaAba(const QString& legenda) const override { return legenda == "Advogados" ? advogados : pagina; }
    void registraRamoAba(const QString& aba, std::function<bool(const QString&)> c) override { ramos[aba] = std::move(c); }
    bool carrega(const QString& aba) { return ramos.value(aba) && ramos.value(aba)(pastaAtual()); }
    void registraEdicaoAba(const QString&, std::function<bool()>) override {}
    void registraSaidaAba(const QString& aba, std::function<void()> aoSair) override { saidas.insert(aba, std::move(aoSair)); }
    // Another main tab chosen: what the tabs other than `nova` do on leaving.
    void escolheAba(const QString& nova)
    {
        for (auto it = saidas.cbegin(); it != saidas.cend(); ++it)
            if (it.key() != nova) it.value()();
    }
    QHash<QString, std::function<void()>> saidas;
    bool objetoDaMovimentacao(const QString& pasta, int movimentacao) override
    {
        if (!comObjetos) return false;
        objetosPedidos << pasta + "/" + QString::number(movimentacao);
        return true;
    }

    void etapaWorkflowMovimentacao(int movimentacao) override { workflowPedidos << movimentacao; }

    bool comObjetos = false;       // whether the screen has an objects tab
    QStringList objetosPedidos;    // "folder/movement" of each "Objeto" follow-up
    QList<int> workflowPedidos;    // the movement of each workflow step

    QWidget* pagina;    // "Processo"
    QWidget* advogados; // "Advogados"
    QHash<QString, std::function<bool(const QString&)>> ramos;

private:
    folders::Tpastas& m_p;
};

} // namespace lavrix::test
