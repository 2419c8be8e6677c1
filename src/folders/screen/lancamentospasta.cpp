#include "folders/screen/lancamentospasta.h"

#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "folders/movements/lancamentosmovimento.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

#include <QWidget>

namespace lavrix::folders {

bool MostraTelaFilhaAberta(const QString& tela)
{
    auto* m = shell::TMain_Form::instancia();
    QWidget* aberta = m ? m->filhas->filha(tela) : nullptr;
    if (!aberta) return false;
    aberta->show();
    aberta->raise();
    return true;
}

QWidget* PaiDaTelaFilha(QWidget* pai) { return shell::TMain_Form::instancia() ? nullptr : pai; }


void AbreFichaTempoPasta(const db::RecordSet& pasta, const EntradaFichaPasta& e, QWidget* pai)
{
    const DadosLancamento d = DadosLancamento::daPasta(pasta);
    EntradaFicha f;
    f.pasta = d.pasta;
    f.obs = e.obs;
    f.data = e.data;
    f.tipoEntrada = d.geraFt;
    f.movimentacao = e.mov.toInt();
    f.conta = d.prConta;
    f.setor = e.setor.isEmpty() ? d.setor : e.setor;
    f.advogado = e.advogado;
    f.cliente = d.cliente;
    IniciaFicha(f, pai);
}

void AbreDebitePasta(const db::RecordSet& pasta, const EntradaFichaPasta& e, QWidget* pai)
{
    const DadosLancamento d = DadosLancamento::daPasta(pasta);
    EntradaDebite f;
    f.pasta = d.pasta;
    f.obs = e.obs;
    f.cidade = e.valor.isEmpty() ? -1 : e.valor.toInt();
    f.uf = e.uf;
    f.data = e.data;
    f.movimentacao = e.mov.toInt();
    f.conta = d.prConta;
    f.setor = e.setor.isEmpty() ? d.setor : e.setor;
    f.advogado = e.advogado;
    f.cliente = d.cliente;
    IniciaDebite(f, pai);
}

void NovoPrazoPasta(const QString& pasta, const QString& movimentacao, const QString& advogado)
{
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), advogado, 0, -1, movimentacao, 0, QStringLiteral("inserir"),
                                                         pasta);
}

namespace {
QString dataOuNada(int n) { return n > 0 ? QString::number(n) : QString(); }
} // namespace

EntradaFichaPasta FichaTempoDaPasta(const db::RecordSet& pasta, int movimento)
{
    DadosLancamento d = DadosLancamento::daPasta(pasta);
    db::Database db = pasta.database();
    if (movimento > 0) d.leMovimento(db, movimento);
    const EntradaFicha f = FichaDaPasta(db, d, ContextoLancamento::atual(db));
    return {f.obs, QString(), f.data, dataOuNada(f.movimentacao), f.advogado, f.setor, QString()};
}

EntradaFichaPasta DebiteDaPasta(const db::RecordSet& pasta, const QString& tarefa)
{
    DadosLancamento d = DadosLancamento::daPasta(pasta);
    d.codMovDescricao = tarefa;
    db::Database db = pasta.database();
    const EntradaDebite f = DebiteDaPasta(db, d, ContextoLancamento::atual(db));
    return {f.obs, QString::number(f.cidade), f.data, dataOuNada(f.movimentacao), f.advogado, f.setor, f.uf};
}

} // namespace lavrix::folders
