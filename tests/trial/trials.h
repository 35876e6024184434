// The trials of the service against hostile clients, each printing its figures beside its goal.
#pragma once

#include <QString>

#include <chrono>
#include <thread>
#include <vector>

namespace vellinor::trial {

void printHeading();

// Asks all to stop before waiting for any.
void stopAll(std::vector<std::jthread>& threads);

class Samples;
// How many honest uploads beside holders of the upload room were stored, and how long a holder lasted.
void printRowOfHonestUploads(const QString& what, int stored, int tried, const Samples& holderLifetimes);

// An honest client, from 127.0.0.1, that asks for the feed every 50 ms for so long, timing each reply. Gives
// how many failed.
int askForTheFeed(int port, std::chrono::seconds time, Samples& times);

void mixedLoadWithKills(const QString& scratch);
void slowHeaders(const QString& scratch);
void slowBodies(const QString& scratch);
void headerFlood(const QString& scratch);
void manyLargeUploads(const QString& scratch);
void crowdedAddress(const QString& scratch);
void restores(const QString& scratch);
void stalledReaders(const QString& scratch);
void slowReaders(const QString& scratch);
void refusedBodies(const QString& scratch);
void hitAndRun(const QString& scratch);
void budgetHolder(const QString& scratch);
void downloadCost(const QString& scratch);
void fullSpeedDownloads(const QString& scratch);
void roomHolders(const QString& scratch);
void shareCodeFlood(const QString& scratch);
void diskFill(const QString& scratch);
void idleConnections(const QString& scratch);
// Needs a directory on a small file system of its own, which it fills.
void fullDisk(const QString& smallDisk);

} // namespace vellinor::trial
